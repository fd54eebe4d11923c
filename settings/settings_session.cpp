#include "settings/settings_session.h"

#include "files/private_folder.h"
#include "files/utf8_path.h"

namespace orvane {

SettingsSession::SettingsSession(OptionsLocation location) : location_(std::move(location)) {}

SettingsSession::State SettingsSession::state() const {
    if (!record_) return State::NotLoaded;
    return shown_ ? State::LoadedShown : State::LoadedHidden;
}

void SettingsSession::load() {
    loadedFrom_ = location_.folders().read;
    OptionsRead read = readOptionsIn(loadedFrom_);
    record_ = std::move(read.record);
    reading_ = read.report;
    partialReadingToTell_ = !reading_.complete();
}

void SettingsSession::show() {
    if (!record_) load();
    shown_ = true;
}

const PractitionerSettings& SettingsSession::current() {
    if (!record_) load();
    return *record_;
}

void SettingsSession::setField(SettingsField which, std::string text) {
    if (shown_) field(*record_, which) = std::move(text);
}

void SettingsSession::clearLetterHead() {
    if (shown_) orvane::clearLetterHead(*record_);
}

OriginalOnSave SettingsSession::originalOnSave() const {
    if (location_.folders().write != loadedFrom_) return OriginalOnSave::LeftAlone;
    if (reading_.refusesSave()) return OriginalOnSave::Refused;
    std::error_code error;
    const auto there =
        std::filesystem::symlink_status(originalCopyName(loadedFrom_ / kOptionsFileName), error);
    return std::filesystem::is_regular_file(there) ? OriginalOnSave::EarlierCopyKept
                                                   : OriginalOnSave::CopiedFirst;
}

std::string SettingsSession::takeOpeningMessage() {
    if (!shown_ || !partialReadingToTell_) return {};
    partialReadingToTell_ = false;
    return partialReadingMessage(reading_, loadedFrom_ / kOptionsFileName, originalOnSave(),
                                 optionsFile());
}

OptionsWriteResult SettingsSession::saveAndClose() {
    if (!shown_) return {};
    const std::filesystem::path folder = location_.folders().write;
    // The per-user folder may not exist before the first save; the program
    // folder always does, and is never created here. With no folder at all,
    // the save fails in ECRIT_OPTIONS. The user's folder and file are the
    // user's alone, as a letter head and a practice's address are; the file
    // beside a portable copy is shared by whoever runs that copy, as is the
    // administrator's (an administrator may save it with XDG_CONFIG_HOME=/etc),
    // and keeps the usual permissions.
    const bool usersOwn = !folder.empty() && folder != location_.programFolder() &&
                          folder != location_.sharedFolder();
    if (usersOwn) {
        if (const std::error_code error = createPrivateFolders(folder)) {
            return OptionsWriteResult::failed(utf8FromPath(folder / kOptionsFileName), error,
                                              false);
        }
    }
    // Only the file the record came from can lose what its reading passed
    // over; a save into another folder leaves it as it is. A file too large
    // or behind another user's link is neither copied nor replaced: the
    // save refuses it and says so.
    const KeepOriginal keep =
        !reading_.complete() && !reading_.refusesSave() && folder == loadedFrom_ ? KeepOriginal::Yes
                                                                                 : KeepOriginal::No;
    OptionsWriteResult result = writeOptions(
        folder, *record_, keep, usersOwn ? NewFileAccess::OwnerOnly : NewFileAccess::Umask);
    if (result.ok()) unload();
    return result;
}

void SettingsSession::unload() {
    record_.reset();
    reading_ = {};
    loadedFrom_.clear();
    partialReadingToTell_ = false;
    shown_ = false;
}

std::filesystem::path SettingsSession::optionsFile() const {
    return location_.folders().write / kOptionsFileName;
}

}  // namespace orvane
