#pragma once

#include <span>
#include <string_view>

#include "cases/sqlite.h"

// The tables of the patients' files and their numbered migrations. The
// file's version is PRAGMA user_version: 0 for a file that holds nothing
// yet, then the number of the last step run. A later version of the
// program adds a step at the end of kMigrations; a step is never changed
// once released, since files made by it exist.
//
// Nothing saved is ever changed: a save adds a version row (and a patient
// or a case row when new), and triggers refuse any UPDATE, so that a fault
// in a later query cannot rewrite what a practitioner saved. Only the
// erasure of a patient deletes rows.
namespace orvane::cases {

struct Migration {
    int version;           // the user_version once this step has run
    std::string_view sql;  // its statements
};

extern const std::span<const Migration> kMigrations;

// The version this program writes.
int currentSchemaVersion();

// Runs every step of `steps` above the file's version, all in one
// transaction together with the new user_version: a step that fails leaves
// the file as it was. Throws SqliteError.
void migrate(Database& database, std::span<const Migration> steps = kMigrations);

}  // namespace orvane::cases
