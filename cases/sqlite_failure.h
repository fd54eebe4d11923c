#pragma once

#include <system_error>

#include "cases/sqlite.h"
#include "cases/store_failure.h"

namespace orvane::cases {

// What a SQLite error means to the practitioner: a lock held too long, a
// damaged or foreign file, a full disk, a file or folder that cannot be
// written.
StoreFailure failureOf(const SqliteError& error);

// A failure of the system around the database (a folder, a backup file).
StoreFailure failureOf(std::error_code error);

}  // namespace orvane::cases
