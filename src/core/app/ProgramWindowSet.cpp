#include "app/ProgramWindowSet.hpp"

#include "ui/HotkeySetupDialog.hpp"
#include "ui/PanicButtonWindow.hpp"
#include "ui/main/MainWindow.hpp"
#include "ui/main/MainWindowTexts.hpp"

namespace umbrix::app {

ProgramWindowSet::ProgramWindowSet(const std::unique_ptr<ui::MainWindow>& mainWindow,
                                   const std::unique_ptr<ui::PanicButtonWindow>& panicWindow,
                                   const std::unique_ptr<ui::HotkeySetupDialog>& hotkeyDialog,
                                   password::UnlockPromptSlot& unlockPrompt, AboutWindowSlot& aboutWindow)
    : mainWindow_(mainWindow),
      panicWindow_(panicWindow),
      hotkeyDialog_(hotkeyDialog),
      unlockPrompt_(unlockPrompt),
      aboutWindow_(aboutWindow) {}

std::string ProgramWindowSet::ownWindowTitle() { return ui::kMainWindowCaption; }

void ProgramWindowSet::closeBeforeAction() {
    // The main window's close handler saves the settings.
    if (mainWindow_ && mainWindow_->visible()) mainWindow_->close();
}

void ProgramWindowSet::closeForHide() {
    closeBeforeAction();
    if (unlockPrompt_.isOpen()) unlockPrompt_.discard();
    if (aboutWindow_.isShown()) aboutWindow_.closeShown();
    // Like the about window: a dialog of the program must not stay among the user's windows.
    if (hotkeyDialog_ && hotkeyDialog_->isShowing()) hotkeyDialog_->close();
}

void ProgramWindowSet::hideOwnWindowsFromDesktop() {
    if (panicWindow_) panicWindow_->hide();
}

platform::WindowId ProgramWindowSet::panicWindowHandle() {
    return panicWindow_ ? panicWindow_->handle() : platform::WindowId{};
}

bool ProgramWindowSet::isPanicWindowShown() { return panicWindow_ && panicWindow_->visible(); }

platform::WindowId ProgramWindowSet::mainWindowHandle() const {
    return mainWindow_ ? mainWindow_->handle() : platform::WindowId{};
}

}  // namespace umbrix::app
