// The calculator window's presentation model driven by a sequence of events
// read from the input: texts typed into any box, scroll moves, the history
// box, markers, "Calcule" and "Nouvelle Patiente". After every event each
// caption must pass the checks of caption_check.h.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/calculator_form.h"
#include "tests/fuzz/caption_check.h"

namespace {

class IgnoringSink : public orvane::MessageSink {
public:
    void showMessage(orvane::texts::Message) override {}
};

// Texts that reach the model's edges quickly; the fuzzer mixes them with
// texts of its own.
constexpr std::array<const char*, 24> kTexts{
    "",           "38",      "60",   "1,5", "250",        "13/12/2026",
    "01/01/1985", "-1",      "-0",   "0",   "1e308",      "-1e308",
    "1e-400",     "1,5e308", "45",   "84",  "29/02/2024", "99999999999999999999",
    "0,0000001",  "1E+15",   "12,5", "+",   "3,",         "1000000000000"};

double floorOf(orvane::LabelId id) {
    using orvane::LabelId;
    switch (id) {
        case LabelId::LblRCN:
        case LabelId::LblRCNT:
        case LabelId::LblRiskInt:
        case LabelId::LblRiskIntT:
        case LabelId::LblRiskEcho:
            return 2;
        default:
            return 1;
    }
}

void checkForm(const orvane::CalculatorForm& form) {
    for (int i = 0; i < orvane::kLabelCount; ++i) {
        const auto id = static_cast<orvane::LabelId>(i);
        orvane::fuzz::checkCaption(form.label(id).caption, orvane::controlName(id), floorOf(id));
    }
    for (int i = 0; i < orvane::kFrameCount; ++i) {
        const auto id = static_cast<orvane::FrameId>(i);
        orvane::fuzz::checkCaption(form.frame(id).caption, orvane::controlName(id), 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    IgnoringSink sink;
    orvane::CalculatorForm form(orvane::Locale::french(), sink, [] {
        return orvane::Date{std::chrono::year{2026}, std::chrono::month{12}, std::chrono::day{13}};
    });
    checkForm(form);
    for (int events = 0; events < 64 && input.remaining_bytes() > 0; ++events) {
        switch (input.ConsumeIntegralInRange(0, 8)) {
            case 0: {
                const auto box = static_cast<orvane::TextBoxId>(
                    input.ConsumeIntegralInRange(0, orvane::kTextBoxCount - 1));
                form.setText(box, input.ConsumeRandomLengthString(64));
                break;
            }
            case 1: {
                const auto box = static_cast<orvane::TextBoxId>(
                    input.ConsumeIntegralInRange(0, orvane::kTextBoxCount - 1));
                form.setText(box, input.PickValueInArray(kTexts));
                break;
            }
            case 2: {
                const auto bar = static_cast<orvane::ScrollBarId>(
                    input.ConsumeIntegralInRange(0, orvane::kScrollBarCount - 1));
                form.moveScrollBar(bar, input.ConsumeIntegralInRange(-70000, 70000));
                break;
            }
            case 3:
                form.setCheck1(input.ConsumeIntegralInRange(0, 2));
                break;
            case 4:
                form.List1_ItemCheck(
                    input.ConsumeIntegralInRange(0, orvane::texts::kMarkerCount - 1),
                    input.ConsumeBool());
                break;
            case 5:
                form.List1_Click(input.ConsumeIntegralInRange(0, orvane::texts::kMarkerCount - 1));
                break;
            case 6: {
                // A key typed at the end of TxtNC, as the window inserts it.
                const char typed = form.TxtNC_KeyPress(input.ConsumeIntegral<char>());
                form.setText(orvane::TextBoxId::TxtNC,
                             form.text(orvane::TextBoxId::TxtNC) + std::string(1, typed));
                break;
            }
            case 7:
                form.CmdCalcule_Click();
                break;
            default:
                form.CmdEfface_Click();
                break;
        }
        checkForm(form);
    }
    return 0;
}
