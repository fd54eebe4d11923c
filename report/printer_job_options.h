#pragma once

#include <vector>

#include "report/job_option.h"

class QPrinter;

namespace orvane {

// The job options chosen in the printer dialog for `printer`, as Qt's own
// print engine would send them: the paper, copies and collation, sides,
// orientation, then whatever the dialog's job and printer-properties pages
// set (page set, pages per sheet, banners, hold, the PPD's choices...).
// `saved` (an instance's options) follow for every option the dialog left
// unset, as `lp` gives an instance's options.
std::vector<JobOption> printerJobOptions(const QPrinter& printer,
                                         const std::vector<JobOption>& saved);

}  // namespace orvane
