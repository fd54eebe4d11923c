#pragma once

#include "model/dates.h"

namespace orvane::cli {

// Today's date on the local clock, as the window puts it in TxtDatEcho.
// Read once when the program starts, so that a file computed across
// midnight gives every case the same default exam date.
Date localToday();

}  // namespace orvane::cli
