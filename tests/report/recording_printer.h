#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "report/letter_printer.h"

namespace orvane::testing {

// Records every call as one readable line ("Line: text", "Run: text",
// "SetFontSize 20", ...) so that a test compares the letter call by call.
class RecordingPrinter : public LetterPrinter {
public:
    std::vector<std::string> calls;
    bool dialogAccepted = true;  // what the user answers in the printer dialog
    SendResult sendResult;       // what EndDocument reports

    void SetupPage() override { calls.emplace_back("SetupPage"); }
    void SetFontSize(int points) override {
        calls.push_back("SetFontSize " + std::to_string(points));
    }
    void SetBold(bool bold) override { calls.emplace_back(bold ? "SetBold on" : "SetBold off"); }
    void SetLineTop(double centimetres) override {
        std::ostringstream call;
        call << "SetLineTop " << centimetres;
        calls.push_back(call.str());
    }
    void PrintText(std::string_view text, TextEnd end) override {
        calls.push_back((end == TextEnd::Line ? "Line: " : "Run: ") + std::string(text));
    }
    bool ShowPrinterDialog() override {
        calls.emplace_back("ShowPrinterDialog");
        return dialogAccepted;
    }
    SendResult EndDocument() override {
        calls.emplace_back("EndDocument");
        return sendResult;
    }
};

}  // namespace orvane::testing
