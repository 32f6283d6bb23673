#pragma once
// The program's own windows as the window engine meets them among the user's: the main window,
// the unlock prompt, the about window, the hotkey setup dialog and the panic button. Each is
// read where the program keeps it, from its creation on; until then the engine is told there is
// none. Nothing is handed over after the program is built.
#include <memory>
#include <string>

#include "app/AboutWindowSlot.hpp"
#include "app/ApplicationIdleHandler.hpp"
#include "engine/EngineLinks.hpp"
#include "ui/password/UnlockPromptSlot.hpp"
#include "platform/WindowId.hpp"

namespace umbrix::ui {
class HotkeySetupDialog;
class MainWindow;
class PanicButtonWindow;
}  // namespace umbrix::ui

namespace umbrix::app {

class ProgramWindowSet final : public engine::ProgramWindows, public PanicWindowPresence {
public:
    // The windows that come later are read through the owners' slots, which outlive this.
    ProgramWindowSet(const std::unique_ptr<ui::MainWindow>& mainWindow,
                     const std::unique_ptr<ui::PanicButtonWindow>& panicWindow,
                     const std::unique_ptr<ui::HotkeySetupDialog>& hotkeyDialog,
                     password::UnlockPromptSlot& unlockPrompt, AboutWindowSlot& aboutWindow);

    // The main window's caption, which marks the program's windows by title.
    std::string ownWindowTitle() override;
    // The panic button window: of the program's windows, the one that stays on the desktop
    // through a hide. Until it exists its handle is WindowId{}, which then counts as its: no
    // action hands "no window" to the platform.
    bool isOwnWindow(platform::WindowId window) override { return window == panicWindowHandle(); }
    // The main window, when visible.
    void closeBeforeAction() override;
    // The main window, the unlock prompt, the about window and the hotkey setup dialog, each
    // that is shown, in that order.
    void closeForHide() override;
    // The panic button window.
    void hideOwnWindowsFromDesktop() override;

    platform::WindowId panicWindowHandle() override;
    bool isPanicWindowShown() override;
    // The main window's handle: an active-window action or the idle tracking never takes it for
    // the user's window.
    platform::WindowId mainWindowHandle() const;

private:
    const std::unique_ptr<ui::MainWindow>& mainWindow_;
    const std::unique_ptr<ui::PanicButtonWindow>& panicWindow_;
    const std::unique_ptr<ui::HotkeySetupDialog>& hotkeyDialog_;
    password::UnlockPromptSlot& unlockPrompt_;
    AboutWindowSlot& aboutWindow_;
};

}  // namespace umbrix::app
