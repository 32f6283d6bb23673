#pragma once
// What the window engine asks of the rest of the program, answered by the parts that exist in
// this program: the tray icon, the lockdown and mute extras, the controller's record of the last
// active window, the dialog port and the cursor port. The program's own windows answer for
// themselves (ProgramWindowSet).
#include <string>

#include "app/TrayIconPresence.hpp"
#include "engine/EngineLinks.hpp"
#include "extras/ActivationExtras.hpp"
#include "platform/CursorPort.hpp"
#include "platform/DialogPort.hpp"

namespace umbrix::app {

// `LastActiveHandle` of the controller: the window the user last worked in while the panic
// button was shown.
class LastActiveWindow final : public engine::ForegroundHistory {
public:
    platform::WindowId lastActiveHandle() override { return LastActiveHandle; }
    platform::WindowId LastActiveHandle{};
};

class ProgramEngineLinks final : public engine::TrayIcon,
                                 public engine::Lockdown,
                                 public engine::AudioMute,
                                 public engine::EngineDialogs {
public:
    ProgramEngineLinks(platform::DialogPort& dialogs, platform::CursorPort& cursor, TrayIconPresence& trayIcon,
                       extras::ActivationExtras& extras, LastActiveWindow& lastActive);

    engine::EngineLinks links(engine::ProgramWindows& programWindows, engine::HideJournal& hideJournal,
                              engine::FailureLog& failures);

    // TrayIcon: a shell that refuses is not an error of the action that asked.
    void removeTrayIcon() override { (void)trayIcon_.remove(); }
    void showTrayIcon() override { (void)trayIcon_.activate(); }

    // Lockdown
    bool hasAdministratorRights() override { return extras_.lockdown().hasAdministratorRights(); }
    void setTaskManagerDisabled(bool disabled) override { extras_.lockdown().setTaskManagerPolicy(disabled); }
    void liftCtrlAltDelRestrictions() override { extras_.lockdown().setCtrlAltDelPolicy(true); }

    // AudioMute
    void switchMuteOff() override { extras_.audio().muteAudio(false); }

    // EngineDialogs
    bool askYesNo(const std::string& text, const std::string& caption) override;
    std::optional<std::string> browseForFile(const engine::FileDialogRequest& request) override;
    void setWaitCursor(bool waiting) override { cursor_.showBusy(waiting); }

private:
    platform::DialogPort& dialogs_;
    platform::CursorPort& cursor_;
    TrayIconPresence& trayIcon_;
    extras::ActivationExtras& extras_;
    LastActiveWindow& lastActive_;
};

}  // namespace umbrix::app
