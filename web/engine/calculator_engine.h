#pragma once

// The calculator window's model for a page in a browser: the same
// CalculatorForm the Qt window drives, reached through plain numbers and
// texts that a JavaScript binding can carry (bindings.cpp). One event, end to
// end: the page types "60" into TxtLCC -> setText(3, "60") -> the form dates
// the LCC and sets LblAgeGesta -> the page calls stateJson() and redraws
// every control from it. The page holds no rule of its own.
//
// Ids are the enums' numbers (TextBoxId, ScrollBarId...); an id out of range
// does nothing, as no control answers to it. A message the calculation
// raises is kept in raising order until takeMessagesJson(): a page shows
// it after the event returns, which changes nothing, since a message box
// offers only OK and the calculation goes on after it either way.

#include <string>
#include <string_view>
#include <vector>

#include "model/calculator_form.h"
#include "model/dates.h"
#include "model/message.h"

namespace orvane::web {

class CalculatorEngine {
public:
    // Loads the window on `today`, the date the browser's clock gives:
    // "Nouvelle Patiente" writes it into the exam date.
    CalculatorEngine(int year, int month, int day);

    // The window's events (see CalculatorForm).
    void setText(int box, std::string_view text);
    // The text a key typed into `box` inserts; a key of more than one byte,
    // a letter with an accent, is inserted as typed.
    std::string keyPress(int box, std::string_view key) const;
    bool moveScrollBar(int bar, int value);
    void setHistoryBox(int value);
    void calculate();
    void checkMarker(int index, bool checked);
    void clickMarker(int index);
    void newPatient();
    // The day "Nouvelle Patiente" writes from now on, for a page left open
    // past midnight.
    void setToday(int year, int month, int day);

    // The text of one box, empty for an id out of range: what the page
    // needs after keyPress to insert the key, without the whole state.
    std::string text(int box) const;
    // Every control's state as one JSON object: "texts", "labels" (caption,
    // visibility, colours "#rrggbb", the high-risk flag and, for a result,
    // its accessible name), "frames", "pictures", "scrollBars" (value, min,
    // max, page: the keyboard's page, step: an arrow's), "history", "markers", "listIndex" and
    // "resultsOutdated", each control named by its classic object name.
    std::string stateJson() const;
    // The messages raised since the last call, as a JSON array of
    // {"id": routine name, "text": the French words}, and forgets them.
    std::string takeMessagesJson();

    const CalculatorForm& form() const { return form_; }

private:
    class CollectedMessages : public MessageSink {
    public:
        void showMessage(Message message) override { raised.push_back(message); }
        std::vector<Message> raised;
    };

    CollectedMessages messages_;
    Date today_;
    CalculatorForm form_;
};

}  // namespace orvane::web
