// The letter module: the only part of orvane-calc that needs Qt. It is
// loaded by the program only when a letter is asked for.

#include "cli/letter_module.h"

#include <QGuiApplication>
#include <QtGlobal>
#include <cstdio>
#include <optional>
#include <type_traits>

#include "cli/orvane_calc.h"
#include "model/input_limits.h"
#include "orvane/build_info.h"
#include "report/letter_inputs.h"
#include "report/pdf_letter.h"
#include "report/queue_letter.h"
#include "texts/command_line_texts.h"
#include "texts/letter_refusals.h"
#include "texts/letter_texts.h"

namespace orvane::cli {

namespace {

// Qt reports on the standard error what the program reports better itself
// (a PDF that cannot be opened) and chatter about the session (no runtime
// folder); only its critical messages pass.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    }
}

// The application object for the time of one letter, when the process has
// none. A PDF and a print job need fonts, never a screen: on the user's own
// platform (QT_QPA_PLATFORM=xcb or wayland, the desktop's choice) with no
// display reachable, Qt would abort the program. So this application alone
// runs on the offscreen platform, named on its command line, which Qt
// prefers to the environment; the environment itself is left as it was.
class QtSession {
public:
    QtSession() {
        if (QCoreApplication::instance() != nullptr) return;
        previousHandler_ = qInstallMessageHandler(quietQtMessages);
        application_.emplace(argc_, argv_);
    }
    ~QtSession() {
        if (!application_) return;
        application_.reset();
        qInstallMessageHandler(previousHandler_);
    }
    QtSession(const QtSession&) = delete;
    QtSession& operator=(const QtSession&) = delete;

private:
    char name_[12] = "orvane-calc";
    char platformOption_[10] = "-platform";
    char platform_[10] = "offscreen";
    int argc_ = 3;
    char* argv_[4] = {name_, platformOption_, platform_, nullptr};
    QtMessageHandler previousHandler_ = nullptr;
    std::optional<QGuiApplication> application_;
};

int writeLetterWithQt(const CalculatorForm& form, const LetterRequest& request,
                      const PractitionerSettings& settings, std::string_view settingsSource,
                      std::ostream& err) {
    const LetterInputs inputs = letterInputsFrom(form);
    PrintResult result;
    {
        const QtSession session;
        const std::string patientName(request.patientName);
        result = request.printerQueue.empty()
                     ? writeLetterPdf(inputs, settings, patientName,
                                      std::filesystem::path(request.pdfFile))
                     : printLetterOnQueue(inputs, settings, patientName, request.printerQueue);
    }
    std::string message;
    switch (result.status) {
        case PrintResult::Status::Printed:
            return kExitSuccess;
        case PrintResult::Status::Abandoned:
            switch (result.letter.abandoned.value_or(AbandonReason::ComposingFailed)) {
                case AbandonReason::UnusableThreshold:
                    message = texts::letterThresholdUnusable(settings.RisqueLim, settingsSource,
                                                             limits::kLowestLetterThreshold,
                                                             limits::kHighestLetterThreshold);
                    break;
                case AbandonReason::UnusableGlobalRisk:
                    message = texts::letterGlobalRiskUnusable(inputs.globalRisk);
                    break;
                case AbandonReason::OutdatedResults:
                    // Cannot happen: every case is calculated after all its inputs.
                    message = texts::letterNotWritten(texts::kOutdatedResultsReason);
                    break;
                case AbandonReason::NameCancelled:  // the name is an option here: cannot happen
                case AbandonReason::ComposingFailed:
                    message = texts::letterComposingFailed();
                    break;
            }
            break;
        case PrintResult::Status::Cancelled:  // no dialog here: cannot happen
        case PrintResult::Status::Failed: {
            const std::string reason = sendFailureReason(result.failure.value_or(SendFailure{}));
            message = request.printerQueue.empty() ? texts::letterNotWritten(reason)
                                                   : texts::letterNotPrinted(reason);
            break;
        }
    }
    err << texts::kProgramName << " : " << message << '\n';
    return kExitWriteFailed;
}

}  // namespace

}  // namespace orvane::cli

extern "C" __attribute__((visibility("default"))) int orvane_write_letter(
    const orvane::cli::LetterCall* call) {
    using namespace orvane::cli;
    // A module left from another build would read the call with other types.
    if (call->version != orvane::build::kVersion) {
        const std::string problem =
            orvane::texts::letterModuleMismatch(call->version, orvane::build::kVersion);
        *call->err << orvane::texts::kProgramName << " : "
                   << (call->request->printerQueue.empty()
                           ? orvane::texts::letterNotWritten(problem)
                           : orvane::texts::letterNotPrinted(problem))
                   << '\n';
        return kExitWriteFailed;
    }
    return writeLetterWithQt(*call->form, *call->request, *call->settings, call->settingsSource,
                             *call->err);
}
static_assert(std::is_same_v<decltype(orvane_write_letter), orvane::cli::LetterEntry>);
