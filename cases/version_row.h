#pragma once

#include <string>
#include <string_view>

#include "cases/case_record.h"
#include "cases/sqlite.h"

// A CaseRecord as a row of the versions table: the one place that knows
// which column holds which field, for the insert and every read.
namespace orvane::cases {

// "saved_at, program_version, ...", the columns a record fills, in order.
extern const std::string_view kVersionColumns;
// The number of those columns.
int versionColumnCount();

// Binds the record's fields to parameters first .. first + count - 1, in
// the order of kVersionColumns. `examDay` is the exam date as YYYY-MM-DD,
// or empty.
void bindVersion(Statement& statement, int first, const CaseRecord& record,
                 std::string_view examDay);

// Reads the columns of kVersionColumns from `first` on (counting from 0)
// into `record`; the patient's name is not among them.
void readVersion(const Statement& statement, int first, CaseRecord& record);

}  // namespace orvane::cases
