#pragma once

#include <cstddef>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/case_input.h"
#include "cli/csv_columns.h"
#include "cli/csv_line.h"
#include "cli/message_log.h"
#include "cli/row_format.h"
#include "model/calculator_form.h"
#include "model/dates.h"

namespace orvane::cli {

// Consecutive lines of a file of cases, with their line numbers, and once
// computed the result rows of their cases. Empty lines are left out.
class Block {
public:
    void clear();
    void add(std::string_view line, std::size_t number);

    std::size_t size() const { return numbers_.size(); }
    std::size_t bytes() const { return text_.size(); }
    // Line i, for its cells to be unquoted in place: a block is its
    // worker's alone while computed, and each line is read once.
    std::span<char> lineToSplit(std::size_t i);
    std::size_t lineNumber(std::size_t i) const { return numbers_[i]; }

    std::string output;  // the rows of the cases, in order
    // What stopped the file in this block: an unreadable line after the
    // rows in `output`, or a reading error after all of the block's lines.
    std::exception_ptr error;

private:
    std::string text_;               // the lines, one after another
    std::vector<std::size_t> ends_;  // where each line ends in text_
    std::vector<std::size_t> numbers_;
};

// Computes the cases of a file one block at a time, each case on the same
// window reloaded, so that nothing of one case reaches the next: the same
// as a fresh window per case, without building one. Each row is written in
// `format`.
class CaseComputer {
public:
    CaseComputer(const InputHeader& header, std::string_view source, Date today,
                 const RowFormat& format);

    // Appends the row of each case to block.output, in order. At the first
    // line the program cannot read (wrong number of cells, an unreadable
    // atcd or signes cell, a broken quote), stops and puts its InputError,
    // naming the line and the column, in block.error.
    void compute(Block& block);

private:
    void readRow(std::span<char> line, std::size_t lineNumber);
    void computeRow(std::size_t lineNumber, std::string& out);

    const InputHeader& header_;
    std::string_view source_;
    const RowFormat& format_;
    MessageLog messages_;
    CalculatorForm form_;
    std::vector<std::string_view> cells_;
    CaseInput input_;
};

// The error text of a line whose cells could not be split.
std::string splitProblem(const CsvSplit& split, std::string_view source, std::size_t line);

}  // namespace orvane::cli
