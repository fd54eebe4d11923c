// The file mode on every core, in input order. The main thread reads the
// lines into numbered blocks; workers compute whole blocks, each on a window
// of its own; one writer thread writes the blocks' rows in the order they
// were read. A fixed ring of blocks bounds the memory whatever the file's
// length: the reader waits for the writer to free a block before it reads
// on. A file that fits in one block is computed where it is read, without
// threads.
//
// A worker that meets a row it cannot read keeps the rows before it in the
// block and stops there; the writer writes them, then stops everything and
// the error is thrown as in a reading on one thread. A reading that fails
// ends its block the same way, whatever it throws: the reader never leaves
// its loop by an exception, which would leave the other threads waiting
// for blocks that never come and the joins waiting for them.

#include "cli/file_mode.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "cli/case_computer.h"
#include "cli/csv_columns.h"
#include "cli/csv_line.h"
#include "cli/input_error.h"
#include "cli/line_reader.h"
#include "texts/command_line_texts.h"

namespace orvane::cli {

namespace {

// A block closes at whichever comes first. Large enough that handing it
// from thread to thread costs nothing beside its cases, small enough that
// the ring of blocks stays well under a megabyte of rows.
constexpr std::size_t kBlockRows = 1024;
constexpr std::size_t kBlockBytes = 64 * 1024;

// More workers than cores only take turns; the bound keeps the ring small
// on large machines.
std::size_t workerCount() {
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
}

class FileComputer {
public:
    FileComputer(std::istream& in, std::string_view source, std::ostream& out, Date today,
                 const RowFormat& format)
        : in_(in),
          lines_(in),
          source_(source),
          out_(out),
          today_(today),
          format_(format),
          readFailed_(std::make_exception_ptr(InputError(texts::readFailed(source_)))) {}

    void run() {
        const InputHeader header = readHeader();
        std::string headerRow;
        format_.appendHeader(headerRow);
        if (!write(headerRow)) return;

        Block first;
        if (!fill(first)) {
            // The whole file in one block: no thread is worth starting.
            CaseComputer computer(header, source_, today_, format_);
            computer.compute(first);
            write(first.output);
            if (first.error) std::rethrow_exception(first.error);
            return;
        }
        runPipeline(header, std::move(first));
    }

private:
    enum class Stage { Free, Read, Computing, Computed };
    struct Slot {
        Block block;
        Stage stage = Stage::Free;
    };

    InputHeader readHeader() {
        bool read = false;
        try {
            read = nextLine(line_);
        } catch (...) {
            std::rethrow_exception(readError());
        }
        if (!read) {
            throw InputError(in_.bad() ? texts::readFailed(source_)
                                       : texts::missingHeader(source_));
        }
        stripByteOrderMark(line_);
        std::vector<std::string_view> cells;
        const CsvSplit split = splitCsvLine(line_, cells);
        if (split.problem != CsvProblem::None) {
            throw InputError(splitProblem(split, source_, lineNumber_));
        }
        return InputHeader(cells, source_);
    }

    // False at the end of the input. A line too long to be a row stops the
    // file there, as any unreadable row does. `line` is a string to change,
    // or a view of the line where the reader holds it.
    template <typename Line>
    bool nextLine(Line& line) {
        const LineRead read = lines_.next(line);
        if (read == LineRead::End) return false;
        ++lineNumber_;
        if (read == LineRead::TooLong) {
            throw InputError(texts::lineTooLong(source_, lineNumber_, kMaxLineBytes));
        }
        return true;
    }

    // What stops the file when reading throws: the reader's own InputError
    // (a line too long), or for anything else (a stream that throws its
    // errors, the memory running out) the error of a stream that fails.
    // That one is made beforehand: reporting it needs no memory.
    std::exception_ptr readError() const noexcept {
        try {
            throw;
        } catch (const InputError&) {
            return std::current_exception();
        } catch (...) {
            return readFailed_;
        }
    }

    // Reads the next lines into `block`; false when the input ended (or
    // failed, which its error says) within them.
    bool fill(Block& block) noexcept {
        block.clear();
        try {
            while (block.size() < kBlockRows && block.bytes() < kBlockBytes) {
                std::string_view line;
                if (!nextLine(line)) {
                    if (in_.bad()) block.error = readFailed_;
                    return false;
                }
                if (!line.empty()) block.add(line, lineNumber_);
            }
        } catch (...) {
            block.error = readError();
            return false;
        }
        return true;
    }

    bool write(const std::string& bytes) {
        out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return out_.good();
    }

    void runPipeline(const InputHeader& header, Block first) {
        const std::size_t workers = workerCount();
        slots_.resize(2 * workers + 2);
        slots_[0].block = std::move(first);
        slots_[0].stage = Stage::Read;
        readCount_ = 1;
        {
            std::vector<std::jthread> threads;
            try {
                for (std::size_t i = 0; i < workers; ++i) {
                    threads.emplace_back([this, &header] { computeBlocks(header); });
                }
                threads.emplace_back([this] { writeBlocks(); });
                readBlocks();
            } catch (...) {
                // A thread the system would not start, or a failure of the
                // reader's own: the threads started must still end.
                stopAll(std::current_exception());
            }
        }  // every thread has ended here
        if (failure_) std::rethrow_exception(failure_);
    }

    // Stops every thread at once, the writer too, and keeps the first failure.
    void stopAll(std::exception_ptr failure) {
        {
            const std::lock_guard lock(mutex_);
            if (!failure_) failure_ = std::move(failure);
            stop_ = true;
        }
        freed_.notify_all();
        readable_.notify_all();
        computed_.notify_all();
    }

    Slot& slot(std::size_t sequence) { return slots_[sequence % slots_.size()]; }

    void readBlocks() {
        bool more = true;
        while (more) {
            Slot* next = nullptr;
            {
                std::unique_lock lock(mutex_);
                freed_.wait(lock, [&] { return stop_ || slot(readCount_).stage == Stage::Free; });
                if (stop_) break;
                next = &slot(readCount_);
            }
            // A free slot is nobody else's until it is marked read.
            more = fill(next->block);
            {
                const std::lock_guard lock(mutex_);
                next->stage = Stage::Read;
                ++readCount_;
            }
            readable_.notify_one();
        }
        {
            const std::lock_guard lock(mutex_);
            readingDone_ = true;
        }
        readable_.notify_all();
        computed_.notify_one();
    }

    void computeBlocks(const InputHeader& header) {
        CaseComputer computer(header, source_, today_, format_);
        for (;;) {
            Slot* next = nullptr;
            {
                std::unique_lock lock(mutex_);
                readable_.wait(lock, [&] { return stop_ || taken_ < readCount_ || readingDone_; });
                if (stop_ || taken_ == readCount_) return;
                next = &slot(taken_);
                next->stage = Stage::Computing;
                ++taken_;
            }
            computer.compute(next->block);
            {
                const std::lock_guard lock(mutex_);
                next->stage = Stage::Computed;
            }
            computed_.notify_one();
        }
    }

    void writeBlocks() {
        for (;;) {
            Slot* next = nullptr;
            {
                std::unique_lock lock(mutex_);
                computed_.wait(lock, [&] {
                    return stop_ || slot(written_).stage == Stage::Computed ||
                           (readingDone_ && written_ == readCount_);
                });
                // All written, or stopped.
                if (stop_ || slot(written_).stage != Stage::Computed) return;
                next = &slot(written_);
            }
            // Once the output refuses a write, the rest would be lost too;
            // the caller reports the failure.
            const bool written = write(next->block.output);
            const std::exception_ptr error = next->block.error;
            {
                const std::lock_guard lock(mutex_);
                next->stage = Stage::Free;
                ++written_;
                if (error) failure_ = error;
                if (error || !written) stop_ = true;
            }
            if (error || !written) {
                freed_.notify_all();
                readable_.notify_all();
                return;
            }
            freed_.notify_one();
        }
    }

    std::istream& in_;
    LineReader lines_;
    std::string_view source_;
    std::ostream& out_;
    Date today_;
    const RowFormat& format_;
    std::string line_;
    std::size_t lineNumber_ = 0;

    std::vector<Slot> slots_;
    // One condition for each kind of thread waiting, so that a change wakes
    // only a thread it concerns: a thousand blocks a million rows, each
    // handed on three times.
    std::mutex mutex_;
    std::condition_variable readable_;  // workers: a block was read, or no more will be
    std::condition_variable computed_;  // the writer: a block was computed, or none is left
    std::condition_variable freed_;     // the reader: a slot was written and is free
    std::size_t readCount_ = 0;         // blocks read, numbered from 0
    std::size_t taken_ = 0;             // blocks a worker took
    std::size_t written_ = 0;           // blocks written
    bool readingDone_ = false;
    bool stop_ = false;  // an unreadable row, a failed write or read: no more blocks
    std::exception_ptr failure_;
    std::exception_ptr readFailed_;
};

}  // namespace

void computeFile(std::istream& in, std::string_view source, std::ostream& out, Date today,
                 const RowFormat& format) {
    FileComputer(in, source, out, today, format).run();
}

}  // namespace orvane::cli
