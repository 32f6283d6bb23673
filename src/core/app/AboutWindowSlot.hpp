#pragma once
// The about window of the controller: created each time the user asks for it, shown
// modally and freed when it closes. While it is shown the program's windows answer for it, so
// that the preparation of every hide action closes it.
#include <memory>
#include <vector>

#include "platform/CursorPort.hpp"
#include "platform/DialogPort.hpp"
#include "ui/AboutWindow.hpp"

namespace umbrix::app {

class AboutWindowSlot {
public:
    AboutWindowSlot(platform::DialogPort& dialogs, platform::CursorPort& cursor) : dialogs_(dialogs), cursor_(cursor) {}
    AboutWindowSlot(const AboutWindowSlot&) = delete;
    AboutWindowSlot& operator=(const AboutWindowSlot&) = delete;

    // "&About": an about window left from an earlier call goes, a new one is created under the
    // wait cursor and shown modally, and freed once it has closed.
    void showAboutWindow();

    // The about window, or nullptr when none exists.
    ui::AboutWindow* shownWindow() const { return about_.get(); }
    // The about window whose modal display is running, or nullptr.
    const ui::AboutWindow* onScreen() const { return onScreen_; }
    bool isShown() const { return onScreen_ != nullptr; }
    // Closes the about window on the screen; its modal display then ends and frees it.
    void closeShown();

private:
    void release(const ui::AboutWindow* window);

    platform::DialogPort& dialogs_;
    platform::CursorPort& cursor_;
    std::unique_ptr<ui::AboutWindow> about_;
    // The newest window shown, until its display returns.
    ui::AboutWindow* onScreen_ = nullptr;
    // Replaced while still on screen (the tray menu answers during the modal loop): closed at
    // once, freed when its own modal display has returned.
    std::vector<std::unique_ptr<ui::AboutWindow>> replaced_;
};

}  // namespace umbrix::app
