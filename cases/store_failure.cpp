#include "cases/store_failure.h"

#include "texts/case_store_texts.h"

namespace orvane::cases {

namespace {

std::string reasonOf(const StoreFailure& failure) {
    switch (failure.problem) {
        case StoreProblem::None:
            return {};
        case StoreProblem::Busy:
            return std::string(texts::kStoreBusyReason);
        case StoreProblem::EmptyFile:
            return std::string(texts::kStoreEmptyFileReason);
        case StoreProblem::NotRegularFile:
            return std::string(texts::kStoreNotRegularReason);
        case StoreProblem::NotADatabase:
            return std::string(texts::kStoreNotDatabaseReason);
        case StoreProblem::Foreign:
            return std::string(texts::kStoreForeignReason);
        case StoreProblem::Damaged:
            return std::string(texts::kStoreDamagedReason);
        case StoreProblem::NewerSchema:
            return std::string(texts::kStoreNewerReason);
        case StoreProblem::CannotOpen:
            return texts::storeCannotOpenReason(failure.reason);
        case StoreProblem::DiskFull:
            return std::string(texts::kStoreDiskFullReason);
        case StoreProblem::WriteFailed:
            return texts::storeWriteFailedReason(failure.reason);
        case StoreProblem::SameFile:
            return std::string(texts::kStoreSameFileReason);
    }
    return {};
}

}  // namespace

std::string failureText(const StoreFailure& failure, const std::filesystem::path& file) {
    return texts::caseStoreFailure(file.string(), reasonOf(failure));
}

}  // namespace orvane::cases
