#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "report/send_failure.h"

// The printing service the patient letter is composed on.
//
// The page is measured in centimetres from an origin 3 cm right of and 3 cm
// below the top-left corner of the sheet; y grows downwards. The pen keeps a
// current position (the top-left corner of the next text), a font size in
// points and a bold flag. Nothing reaches the printer before EndDocument: a
// letter abandoned half-way is never sent.
namespace orvane {

// Whether a text ends its line (a "line") or the next text follows it on the
// same row (a "run").
enum class TextEnd { Run, Line };

// What became of a finished letter.
struct SendResult {
    std::optional<SendFailure> failure;  // why nothing came out; none when sent

    bool sent() const { return !failure; }
};

class LetterPrinter {
public:
    virtual ~LetterPrinter() = default;

    // Starts a fresh page with the pen at the origin; whatever an earlier,
    // abandoned composition left is dropped.
    virtual void SetupPage() = 0;
    // Following texts use this size, in points.
    virtual void SetFontSize(int points) = 0;
    virtual void SetBold(bool bold) = 0;
    // Moves the pen to `centimetres` below the origin; x is unchanged.
    virtual void SetLineTop(double centimetres) = 0;
    // Draws `text` (UTF-8) at the pen. A CR LF pair, a lone CR or a lone LF
    // inside it ends the line there: the rest goes on at x = 0, one line
    // height lower. A line then moves the pen to x = 0 on the next line; a
    // run leaves it just after the text, on the same row. The letter's texts
    // carry all its line breaks; a printer breaks a line at a word only when
    // the paper is too narrow for it (see qt_letter_printer.h).
    virtual void PrintText(std::string_view text, TextEnd end) = 0;

    // The platform's printer dialog, modal. False when the user cancelled:
    // the letter must then not be sent.
    virtual bool ShowPrinterDialog() = 0;
    // Finishes the page and sends it to the printer chosen in the dialog.
    virtual SendResult EndDocument() = 0;
};

}  // namespace orvane
