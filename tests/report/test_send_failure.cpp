// Why a letter did not come out, in the words the practitioner reads after
// "La lettre n'a pas été imprimée : " or "lettre non écrite : ".

#include <gtest/gtest.h>

#include <string>
#include <system_error>

#include "report/send_failure.h"

namespace orvane {
namespace {

using Kind = SendFailure::Kind;

struct ReasonCase {
    const char* name;
    SendFailure failure;
    std::string reason;
};

class SendFailureReason : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(SendFailureReason, SaysWhatHappenedToWhichPrinterOrFile) {
    EXPECT_EQ(sendFailureReason(GetParam().failure), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SendFailureReason,
    ::testing::Values(ReasonCase{"PrinterRefused",
                                 {Kind::PrinterRefused, "Bureau", {}, {}},
                                 "l'imprimante « Bureau » a refusé le document"},
                      ReasonCase{"DefaultPrinterRefused",
                                 {Kind::PrinterRefused, "", {}, {}},
                                 "l'imprimante a refusé le document"},
                      ReasonCase{
                          "PdfNotWritten",
                          {Kind::PdfNotWritten,
                           "/tmp/x.pdf",
                           std::make_error_code(std::errc::no_space_on_device),
                           {}},
                          "le fichier « /tmp/x.pdf » n'a pas pu être écrit (le disque est plein)"},
                      ReasonCase{"PdfNotWrittenWithoutReason",
                                 {Kind::PdfNotWritten, "x.pdf", {}, {}},
                                 "le fichier « x.pdf » n'a pas pu être écrit"},
                      ReasonCase{"QueueMissing",
                                 {Kind::QueueMissing, "Bureau", {}, {}},
                                 "l'imprimante « Bureau » n'existe pas"},
                      ReasonCase{"QueueRejecting",
                                 {Kind::QueueRejecting, "Bureau", {}, "en maintenance"},
                                 "l'imprimante « Bureau » refuse les documents (en maintenance)"},
                      ReasonCase{"QueueStoppedSilently",
                                 {Kind::QueueStopped, "Bureau", {}, {}},
                                 "l'imprimante « Bureau » est arrêtée"},
                      ReasonCase{"ServiceUnreachable",
                                 {Kind::ServiceUnreachable, "Bureau", {}, {}},
                                 "le service d'impression ne répond pas"},
                      ReasonCase{"JobNotAccepted",
                                 {Kind::JobNotAccepted, "Bureau", {}, {}},
                                 "le service d'impression n'a pas accepté le document pour "
                                 "l'imprimante « Bureau »"},
                      ReasonCase{"Unexpected", {}, "erreur inattendue de l'impression"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace orvane
