#pragma once
// What the window engine asks of the rest of the program: its own windows, the tray icon, the
// lockdown and mute extras, the foreground tracking and the dialogs. Each subsystem implements
// its interface. The calls are best effort: an implementation handles its own failures and
// throws only for the unexpected.
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/HiddenWindowEntry.hpp"
#include "platform/DialogPort.hpp"
#include "platform/WindowId.hpp"

namespace umbrix::engine {

// The program's own windows, as the engine meets them among the user's. Which windows they are
// is the program's business: the engine only asks whether a window is one of them and has them
// step aside before it acts.
class ProgramWindows {
public:
    virtual ~ProgramWindows() = default;
    // The title that marks a window as the program's own (it follows the interface language):
    // no action hides, closes or lists a window by that title, nor shows one again.
    virtual std::string ownWindowTitle() = 0;
    // The window is the program's own that stays on the desktop among the user's windows while
    // they hide (a click on it makes it the foreground window): never hidden with them.
    virtual bool isOwnWindow(platform::WindowId window) = 0;
    // Before each hide or close action: the program's window that lists the user's windows
    // closes if it is open (its close saves the settings).
    virtual void closeBeforeAction() = 0;
    // Before a hide (and when stealth mode starts): every open window of the program closes,
    // so that none of them stays among, or is hidden with, the user's windows.
    virtual void closeForHide() = 0;
    // The program's own windows that stay on the desktop (those isOwnWindow answers for) go off
    // it, as the "always hide" option asks at every show and hide.
    virtual void hideOwnWindowsFromDesktop() = 0;
};

class TrayIcon {
public:
    virtual ~TrayIcon() = default;
    virtual void removeTrayIcon() = 0;
    virtual void showTrayIcon() = 0;
};

// The Task Manager and Ctrl+Alt+Del policies.
class Lockdown {
public:
    virtual ~Lockdown() = default;
    virtual bool hasAdministratorRights() = 0;
    virtual void setTaskManagerDisabled(bool disabled) = 0;
    virtual void liftCtrlAltDelRestrictions() = 0;
};

class AudioMute {
public:
    virtual ~AudioMute() = default;
    virtual void switchMuteOff() = 0;
};

// The controller's record of the window the user last worked in (`LastActiveHandle`).
class ForegroundHistory {
public:
    virtual ~ForegroundHistory() = default;
    virtual platform::WindowId lastActiveHandle() = 0;
};

// The file dialog the main window browses with.
using FileDialogRequest = platform::FileOpenRequest;

class EngineDialogs {
public:
    virtual ~EngineDialogs() = default;
    // A task-modal Yes/No message box owned by the main window; true for Yes.
    virtual bool askYesNo(const std::string& text, const std::string& caption) = 0;
    // The chosen file's full name; nullopt when the user cancels.
    virtual std::optional<std::string> browseForFile(const FileDialogRequest& request) = 0;
    // The hourglass while the program works without answering, the arrow after.
    virtual void setWaitCursor(bool waiting) = 0;
};

// The on-disk record of the hidden windows. Told, before a hide action takes the first window
// away, the entries it is about to add, with the hidden-window list as it stands: should the
// program die half-way through the hide, the windows it had already hidden can still be found.
// The activation has it record the list again after every dispatch.
class HideJournal {
public:
    virtual ~HideJournal() = default;
    virtual void aboutToHide(const HiddenWindowList& hidden, const std::vector<HiddenWindowEntry>& toHide) = 0;
    // The record as the list now stands; throws when it cannot be written.
    virtual void record(const HiddenWindowList& hidden) = 0;
};

// Where a best-effort step's unexpected failure goes (runBestEffort): the program's log of
// dropped errors, which writes a failure that comes back once per run.
class FailureLog {
public:
    virtual ~FailureLog() = default;
    virtual void bestEffortFailed(std::string_view step, const std::exception& error) = 0;
};

struct EngineLinks {
    ProgramWindows& programWindows;
    TrayIcon& trayIcon;
    Lockdown& lockdown;
    AudioMute& audioMute;
    ForegroundHistory& foregroundHistory;
    EngineDialogs& dialogs;
    HideJournal& hideJournal;
    FailureLog& failures;
};

}  // namespace umbrix::engine
