#include "cases/sqlite.h"

#include <sqlite3.h>

#include <limits>

namespace orvane::cases {

namespace {

int length(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw SqliteError(SQLITE_TOOBIG, "text too long for SQLite");
    }
    return static_cast<int>(text.size());
}

}  // namespace

Database::Database(const std::filesystem::path& file, int flags) {
    const int code = sqlite3_open_v2(file.string().c_str(), &handle_, flags, nullptr);
    if (code != SQLITE_OK) {
        const std::string what = handle_ != nullptr ? sqlite3_errmsg(handle_) : "out of memory";
        const int extended = handle_ != nullptr ? sqlite3_extended_errcode(handle_) : code;
        sqlite3_close_v2(handle_);
        handle_ = nullptr;
        throw SqliteError(extended, what);
    }
    // Extended codes tell SQLITE_READONLY_CANTINIT from a plain refusal.
    sqlite3_extended_result_codes(handle_, 1);
}

Database::~Database() {
    // close_v2 finishes once the last statement is finalized; every
    // Statement lives shorter than its Database.
    if (handle_ != nullptr) sqlite3_close_v2(handle_);
}

void Database::check(int code) const {
    if (code == SQLITE_OK) return;
    throw SqliteError(sqlite3_extended_errcode(handle_), sqlite3_errmsg(handle_));
}

void Database::execute(std::string_view sql) {
    check(sqlite3_exec(handle_, std::string(sql).c_str(), nullptr, nullptr, nullptr));
}

void Database::setBusyTimeout(int milliseconds) {
    check(sqlite3_busy_timeout(handle_, milliseconds));
}

std::int64_t Database::integer(std::string_view sql) {
    Statement statement(*this, sql);
    return statement.step() ? statement.integer(0) : 0;
}

std::string Database::text(std::string_view sql) {
    Statement statement(*this, sql);
    return statement.step() ? std::string(statement.text(0)) : std::string();
}

bool Database::readOnly() const { return sqlite3_db_readonly(handle_, "main") == 1; }

Statement::Statement(Database& database, std::string_view sql) : database_(database) {
    database_.check(
        sqlite3_prepare_v2(database.handle(), sql.data(), length(sql), &handle_, nullptr));
}

Statement::~Statement() { sqlite3_finalize(handle_); }

Statement& Statement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT: SQLite copies the text, which may not outlive the call.
    database_.check(sqlite3_bind_text(handle_, index, text.empty() ? "" : text.data(), length(text),
                                      SQLITE_TRANSIENT));
    return *this;
}

Statement& Statement::bind(int index, std::int64_t value) {
    database_.check(sqlite3_bind_int64(handle_, index, value));
    return *this;
}

bool Statement::step() {
    const int code = sqlite3_step(handle_);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    // The statement's own code, before reset() could hide it.
    const SqliteError error(sqlite3_extended_errcode(database_.handle()),
                            sqlite3_errmsg(database_.handle()));
    sqlite3_reset(handle_);
    throw error;
}

void Statement::run() {
    while (step()) {
    }
    reset();
}

void Statement::reset() { sqlite3_reset(handle_); }

std::int64_t Statement::integer(int column) const { return sqlite3_column_int64(handle_, column); }

std::string_view Statement::text(int column) const {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(handle_, column));
    if (bytes == nullptr) return {};
    return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(handle_, column))};
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(handle_, column) == SQLITE_NULL;
}

Transaction::Transaction(Database& database) : database_(database) {
    database_.execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (open_) sqlite3_exec(database_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    database_.execute("COMMIT");
    open_ = false;
}

}  // namespace orvane::cases
