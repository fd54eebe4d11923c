#include "cli/case_options.h"

#include <array>
#include <optional>

#include "cli/cli_texts.h"
#include "cli/input_error.h"

namespace orvane::cli {

namespace {

// The options that type one text into the window.
struct TextOption {
    std::string_view name;
    std::string_view CaseInput::*field;
};

constexpr std::array<TextOption, 6> kTextOptions{{
    {"--naissance", &CaseInput::birthDate},
    {"--examen", &CaseInput::examDate},
    {"--age", &CaseInput::age},
    {"--lcc", &CaseInput::lcc},
    {"--cn", &CaseInput::nt},
    {"--serum", &CaseInput::serum},
}};

// The options of the letter.
struct LetterOption {
    std::string_view name;
    std::string_view LetterRequest::*field;
};

// The destinations come first, then their companions.
constexpr std::array<LetterOption, 4> kLetterOptions{{
    {"--lettre", &LetterRequest::pdfFile},
    {"--imprimante", &LetterRequest::printerQueue},
    {"--patiente", &LetterRequest::patientName},
    {"--options", &LetterRequest::optionsFile},
}};

constexpr std::size_t kFirstCompanion = 2;
constexpr std::size_t kPatientNameOption = 2;  // the one letter option that may be empty
constexpr std::string_view kHistory = "--atcd";
constexpr std::string_view kMarker = "--signe";
constexpr std::string_view kStandardInput = "-";

class Parser {
public:
    explicit Parser(std::span<const std::string_view> args) : args_(args) {}

    CommandLine parse() {
        bool optionsEnded = false;
        while (next_ < args_.size()) {
            const std::string_view arg = args_[next_++];
            if (optionsEnded || arg == kStandardInput || !arg.starts_with('-')) {
                addFile(arg);
            } else if (arg == "--") {
                optionsEnded = true;
            } else if (const std::optional<Action> action = immediateAction(arg)) {
                result_.action = *action;
                return result_;
            } else {
                parseOption(arg);
            }
        }
        checkLetterOptions();
        if (fileGiven_) {
            if (caseOptionSeen_) throw InputError(fileWithOptions());
            result_.action = Action::File;
        } else if (!caseOptionSeen_ && !result_.letter.requested()) {
            throw InputError(nothingToCompute());
        }
        return result_;
    }

private:
    static std::optional<Action> immediateAction(std::string_view arg) {
        if (arg == "--help" || arg == "-h") return Action::Help;
        if (arg == "--version") return Action::Version;
        return std::nullopt;
    }

    void addFile(std::string_view arg) {
        if (fileGiven_) throw InputError(tooManyFiles(result_.file, arg));
        fileGiven_ = true;
        result_.file = arg;
    }

    void checkLetterOptions() const {
        const LetterRequest& letter = result_.letter;
        if (!letter.requested()) {
            for (std::size_t i = kFirstCompanion; i < kLetterOptions.size(); ++i) {
                if (letterGiven_[i]) throw InputError(needsLetter(kLetterOptions[i].name));
            }
            return;
        }
        if (fileGiven_) throw InputError(letterWithFile());
        if (!letter.pdfFile.empty() && !letter.printerQueue.empty())
            throw InputError(twoLetterDestinations());
    }

    // A letter option. An empty value counts as given: "--lettre ''" names no
    // file and is refused rather than taken for no letter.
    bool parseLetterOption(std::string_view name, std::optional<std::string_view> attached) {
        for (std::size_t i = 0; i < kLetterOptions.size(); ++i) {
            if (name != kLetterOptions[i].name) continue;
            if (letterGiven_[i]) throw InputError(repeatedOption(name));
            letterGiven_[i] = true;
            const std::string_view value = attached ? *attached : takeValue(name);
            if (value.empty() && i != kPatientNameOption) throw InputError(emptyValue(name));
            result_.letter.*kLetterOptions[i].field = value;
            return true;
        }
        return false;
    }

    void parseOption(std::string_view arg) {
        // Both "--age 38" and "--age=38".
        std::string_view name = arg;
        std::optional<std::string_view> attached;
        if (const std::size_t equals = arg.find('='); equals != std::string_view::npos) {
            name = arg.substr(0, equals);
            attached = arg.substr(equals + 1);
        }
        if (parseLetterOption(name, attached)) return;
        caseOptionSeen_ = true;
        if (name == kHistory) {
            if (attached) throw InputError(unexpectedValue(name));
            if (result_.input.history) throw InputError(repeatedOption(name));
            result_.input.history = true;
            return;
        }
        if (name == kMarker) {
            const std::string_view value = attached ? *attached : takeValue(name);
            const std::optional<int> position = markerPosition(value);
            if (!position) throw InputError(badMarkerOption(value));
            result_.input.markers.add(*position);
            return;
        }
        for (std::size_t i = 0; i < kTextOptions.size(); ++i) {
            if (name != kTextOptions[i].name) continue;
            if (given_[i]) throw InputError(repeatedOption(name));
            given_[i] = true;
            result_.input.*kTextOptions[i].field = attached ? *attached : takeValue(name);
            return;
        }
        throw InputError(unknownOption(name));
    }

    // The next argument is the value, whatever it looks like: a negative
    // LCC is a value the window judges, not an option.
    std::string_view takeValue(std::string_view option) {
        if (next_ >= args_.size()) throw InputError(missingValue(option));
        return args_[next_++];
    }

    std::span<const std::string_view> args_;
    std::size_t next_ = 0;
    CommandLine result_;
    std::array<bool, kTextOptions.size()> given_{};
    std::array<bool, kLetterOptions.size()> letterGiven_{};
    bool caseOptionSeen_ = false;
    bool fileGiven_ = false;
};

}  // namespace

CommandLine parseCommandLine(std::span<const std::string_view> args) {
    return Parser(args).parse();
}

}  // namespace orvane::cli
