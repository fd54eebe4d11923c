#include "cli/file_mode.h"

#include <string>
#include <vector>

#include "cli/case_input.h"
#include "cli/case_output.h"
#include "cli/case_runner.h"
#include "cli/cli_texts.h"
#include "cli/csv_columns.h"
#include "cli/csv_line.h"
#include "cli/input_error.h"
#include "cli/line_reader.h"
#include "cli/message_log.h"
#include "model/calculator_form.h"
#include "model/locale.h"

namespace orvane::cli {

namespace {

// Rows are gathered and written in blocks of about this size: one write per
// block costs far less than one per row on an unbuffered stream.
constexpr std::size_t kOutputBlock = 64 * 1024;

std::string splitProblem(const CsvSplit& split, std::string_view source, std::size_t line) {
    const std::string where = cellLocation(source, line, split.column, {});
    return where +
           (split.problem == CsvProblem::UnclosedQuote ? unclosedQuote() : textAfterQuote());
}

class FileComputer {
public:
    FileComputer(std::istream& in, std::string_view source, std::ostream& out, Date today)
        : in_(in), lines_(in), source_(source), out_(out), today_([today] { return today; }) {
        output_.reserve(kOutputBlock + 1024);
    }

    void run() {
        try {
            const InputHeader header = readHeader();
            appendOutputHeader(output_);
            while (nextLine()) {
                if (line_.empty()) continue;
                readRow(header);
                computeRow();
                // Once the output refuses a write, the rest would be lost too;
                // the caller reports the failure.
                if (output_.size() >= kOutputBlock && !flush()) return;
            }
            if (in_.bad()) throw InputError(readFailed(source_));
        } catch (const InputError&) {
            flush();  // the rows before the bad line are computed and valid
            throw;
        }
        flush();
    }

private:
    InputHeader readHeader() {
        if (!nextLine()) {
            throw InputError(in_.bad() ? readFailed(source_) : missingHeader(source_));
        }
        stripByteOrderMark(line_);
        split();
        return InputHeader(cells_, source_);
    }

    // False at the end of the input. A line too long to be a row stops the
    // file there, as any unreadable row does.
    bool nextLine() {
        const LineRead read = lines_.next(line_);
        if (read == LineRead::End) return false;
        ++lineNumber_;
        if (read == LineRead::TooLong) {
            throw InputError(lineTooLong(source_, lineNumber_, kMaxLineBytes));
        }
        return true;
    }

    void split() {
        const CsvSplit result = splitCsvLine(line_, cells_);
        if (result.problem != CsvProblem::None) {
            throw InputError(splitProblem(result, source_, lineNumber_));
        }
    }

    void readRow(const InputHeader& header) {
        split();
        const std::size_t expected = header.columnCount();
        if (cells_.size() < expected) {
            const std::size_t missing = cells_.size();
            throw InputError(cellLocation(source_, lineNumber_, missing + 1,
                                          columnName(header.columnAt(missing))) +
                             missingFields(cells_.size(), expected));
        }
        if (cells_.size() > expected) {
            throw InputError(cellLocation(source_, lineNumber_, expected + 1, {}) +
                             extraFields(cells_.size(), expected));
        }
        input_.clear();
        for (std::size_t i = 0; i < expected; ++i) {
            const std::string_view cell = cells_[i];
            const InputColumn column = header.columnAt(i);
            switch (column) {
                case InputColumn::Naissance:
                    input_.birthDate = cell;
                    break;
                case InputColumn::Examen:
                    input_.examDate = cell;
                    break;
                case InputColumn::Age:
                    input_.age = cell;
                    break;
                case InputColumn::Lcc:
                    input_.lcc = cell;
                    break;
                case InputColumn::Cn:
                    input_.nt = cell;
                    break;
                case InputColumn::Serum:
                    input_.serum = cell;
                    break;
                case InputColumn::Atcd: {
                    const std::optional<bool> history = historyValue(cell);
                    if (!history) throw cellError(i, column, badHistory(cell));
                    input_.history = *history;
                    break;
                }
                case InputColumn::Signes:
                    if (!readMarkerList(cell, input_.markers)) {
                        throw cellError(i, column, badMarkers(cell));
                    }
                    break;
            }
        }
    }

    InputError cellError(std::size_t index, InputColumn column, const std::string& problem) const {
        return InputError(cellLocation(source_, lineNumber_, index + 1, columnName(column)) +
                          problem);
    }

    void computeRow() {
        messages_.clear();
        // A fresh window for every case, exactly as the window opens.
        CalculatorForm form(Locale::french(), messages_, today_);
        computeCase(form, input_);
        appendOutputRow(output_, lineNumber_, form, messages_.messages());
    }

    bool flush() {
        out_.write(output_.data(), static_cast<std::streamsize>(output_.size()));
        output_.clear();
        return out_.good();
    }

    std::istream& in_;
    LineReader lines_;
    std::string_view source_;
    std::ostream& out_;
    TodayFunction today_;
    std::string line_;
    std::vector<std::string_view> cells_;
    std::size_t lineNumber_ = 0;
    CaseInput input_;
    MessageLog messages_;
    std::string output_;
};

}  // namespace

void computeFile(std::istream& in, std::string_view source, std::ostream& out, Date today) {
    FileComputer(in, source, out, today).run();
}

}  // namespace orvane::cli
