#include "app/AboutWindowSlot.hpp"

#include <algorithm>

#include "platform/WaitCursorScope.hpp"

namespace umbrix::app {

void AboutWindowSlot::closeShown() {
    if (onScreen_) onScreen_->close();
}

void AboutWindowSlot::showAboutWindow() {
    if (about_) {
        if (about_->isShowing()) {
            about_->close();
            replaced_.push_back(std::move(about_));
        } else {
            about_.reset();
        }
    }
    {
        platform::WaitCursorScope busy(cursor_);
        about_ = std::make_unique<ui::AboutWindow>();
    }
    ui::AboutWindow* shown = about_.get();
    onScreen_ = shown;
    // Freed however its display ends, an error included.
    struct Release {
        AboutWindowSlot& slot;
        const ui::AboutWindow* window;
        ~Release() { slot.release(window); }
    } release{*this, shown};
    (void)dialogs_.showModal(*shown);
}

void AboutWindowSlot::release(const ui::AboutWindow* window) {
    if (onScreen_ == window) onScreen_ = nullptr;
    if (about_.get() == window) {
        about_.reset();
        return;
    }
    std::erase_if(replaced_, [window](const std::unique_ptr<ui::AboutWindow>& old) { return old.get() == window; });
}

}  // namespace umbrix::app
