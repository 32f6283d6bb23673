#pragma once
// Where a window of the program hands the focus back to the main window: the program's own main
// window, found when the call comes. Before the main window exists (or when its creation failed)
// there is no window to focus, and the call does nothing.
#include <functional>
#include <utility>

#include "ui/ExplanationWindow.hpp"
#include "ui/main/MainWindow.hpp"

namespace umbrix::app {

class MainWindowFocusLink final : public ui::MainWindowFocus {
public:
    explicit MainWindowFocusLink(std::function<ui::MainWindow*()> mainWindow) : mainWindow_(std::move(mainWindow)) {}

    void focusMainWindow() override {
        if (ui::MainWindow* window = mainWindow_()) window->takeFocus();
    }

private:
    std::function<ui::MainWindow*()> mainWindow_;
};

}  // namespace umbrix::app
