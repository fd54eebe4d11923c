// The print command's sequence on any printer: compose, dialog, send, and
// which endings are silent.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "recording_printer.h"
#include "report/print_letter.h"

namespace orvane::testing {
namespace {

LetterInputs calculated(std::string globalRisk) {
    LetterInputs inputs;
    inputs.maternalAge = "30";
    inputs.ageRiskAtTerm = "1/900";
    inputs.globalRisk = std::move(globalRisk);
    return inputs;
}

struct CommandCase {
    const char* name;
    std::string globalRisk;
    bool nameGiven;  // false: Cancel at the name prompt
    bool dialogAccepted;
    bool sent;
    PrintResult::Status status;
    std::vector<std::string> commandCalls;  // the dialog and the sending, in order
};

class PrintCommandTable : public ::testing::TestWithParam<CommandCase> {};

TEST_P(PrintCommandTable, ComposeThenDialogThenSend) {
    const CommandCase& c = GetParam();
    RecordingPrinter printer;
    printer.dialogAccepted = c.dialogAccepted;
    if (!c.sent)
        printer.sendResult.failure = SendFailure{SendFailure::Kind::PdfNotWritten, "x.pdf", {}, {}};

    const PrintResult result = printLetter(
        calculated(c.globalRisk), PractitionerSettings{},
        [&c]() -> std::optional<std::string> {
            if (!c.nameGiven) return std::nullopt;
            return "DUPONT Marie";
        },
        printer);

    EXPECT_EQ(result.status, c.status);
    // Only a page that did not come out after confirmation carries a reason.
    EXPECT_EQ(result.failure.has_value(), c.status == PrintResult::Status::Failed);
    if (result.failure) {
        EXPECT_EQ(sendFailureReason(*result.failure), "le fichier « x.pdf » n'a pas pu être écrit");
    }
    std::vector<std::string> commandCalls;
    for (const std::string& call : printer.calls) {
        if (call == "ShowPrinterDialog" || call == "EndDocument") commandCalls.push_back(call);
    }
    EXPECT_EQ(commandCalls, c.commandCalls);
    if (commandCalls.empty()) {
        EXPECT_TRUE(printer.calls.empty());
    } else {
        // The whole letter is composed before the dialog opens.
        EXPECT_EQ(printer.calls.front(), "SetupPage");
        EXPECT_EQ(printer.calls[printer.calls.size() - commandCalls.size()], "ShowPrinterDialog");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Print, PrintCommandTable,
    ::testing::Values(
        CommandCase{"Printed",
                    "900",
                    true,
                    true,
                    true,
                    PrintResult::Status::Printed,
                    {"ShowPrinterDialog", "EndDocument"}},
        CommandCase{"CancelSendsNothing",
                    "900",
                    true,
                    false,
                    true,
                    PrintResult::Status::Cancelled,
                    {"ShowPrinterDialog"}},
        CommandCase{"OutputFailsAfterConfirmation",
                    "900",
                    true,
                    true,
                    false,
                    PrintResult::Status::Failed,
                    {"ShowPrinterDialog", "EndDocument"}},
        CommandCase{
            "AbandonedShowsNoDialog", "", true, true, true, PrintResult::Status::Abandoned, {}},
        CommandCase{"CancelledNameComposesNothing",
                    "900",
                    false,
                    true,
                    true,
                    PrintResult::Status::Cancelled,
                    {}}),
    [](const ::testing::TestParamInfo<CommandCase>& param) { return param.param.name; });

}  // namespace
}  // namespace orvane::testing
