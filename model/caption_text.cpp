/*
 * Moves an overlong caption to the heap, copying composed characters once.
 */
#include "model/caption_text.h"

namespace orvane {

void CaptionText::spill(std::string_view piece) {
    if (spilled_.empty()) spilled_.assign(chars_.data(), size_);
    spilled_.append(piece);
}

}  // namespace orvane
