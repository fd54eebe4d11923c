#include "cases/sqlite_failure.h"

#include <sqlite3.h>

#include <cerrno>

#include "settings/file_failure_reason.h"
#include "texts/case_store_texts.h"

namespace orvane::cases {

StoreFailure failureOf(const SqliteError& error) {
    switch (error.primary()) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return {StoreProblem::Busy, {}};
        case SQLITE_NOTADB:
            return {StoreProblem::NotADatabase, {}};
        case SQLITE_CORRUPT:
            return {StoreProblem::Damaged, {}};
        case SQLITE_FULL:
            return {StoreProblem::DiskFull, {}};
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return {StoreProblem::CannotOpen,
                    fileFailureReason({error.primary() == SQLITE_READONLY ? EROFS : EACCES,
                                       std::generic_category()})};
        default:
            break;
    }
    if (error.primary() == SQLITE_IOERR) {
        return {StoreProblem::WriteFailed, fileFailureReason({EIO, std::generic_category()})};
    }
    return {StoreProblem::WriteFailed, texts::sqliteErrorReason(error.code())};
}

StoreFailure failureOf(std::error_code error) {
    if (error == std::errc::no_space_on_device) return {StoreProblem::DiskFull, {}};
    return {StoreProblem::CannotOpen, fileFailureReason(error)};
}

}  // namespace orvane::cases
