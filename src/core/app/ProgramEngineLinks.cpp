#include "app/ProgramEngineLinks.hpp"

namespace umbrix::app {

ProgramEngineLinks::ProgramEngineLinks(platform::DialogPort& dialogs, platform::CursorPort& cursor,
                                       TrayIconPresence& trayIcon, extras::ActivationExtras& extras,
                                       LastActiveWindow& lastActive)
    : dialogs_(dialogs), cursor_(cursor), trayIcon_(trayIcon), extras_(extras), lastActive_(lastActive) {}

engine::EngineLinks ProgramEngineLinks::links(engine::ProgramWindows& programWindows, engine::HideJournal& hideJournal,
                                              engine::FailureLog& failures) {
    return engine::EngineLinks{programWindows, *this, *this, *this, lastActive_, *this, hideJournal, failures};
}

bool ProgramEngineLinks::askYesNo(const std::string& text, const std::string& caption) {
    platform::MessageBoxRequest request;
    request.text = text;
    request.caption = caption;
    request.buttons = platform::MessageBoxButtons::YesNo;
    request.taskModal = true;
    return dialogs_.messageBox(request) == platform::MessageBoxResult::Yes;
}

std::optional<std::string> ProgramEngineLinks::browseForFile(const engine::FileDialogRequest& request) {
    return dialogs_.chooseFileToOpen(request);
}

}  // namespace umbrix::app
