#pragma once
// MainWindow on screen: the frame of a resizable top-level window (the navigation pane on the
// left, which slides between its open and closed widths and changes pages either way, the
// processor banner, the bar at the bottom with the language and "Close", and the page area
// between them, which scrolls a page taller than it) and one view per page (views/main), each
// owning its controls. The frame shows the active page and passes on what the pages' controls
// tell their parent; the pages fill themselves from the model and lay themselves out.
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/IconPort.hpp"
#include "ui/main/MainWindow.hpp"
#include "views/ControlSizer.hpp"
#include "views/ScrollingPage.hpp"
#include "views/main/ControlSet.hpp"
#include "views/main/MainPageView.hpp"
#include "win32/ModelessWindowView.hpp"

namespace umbrix::win32 {

class MainWindowView final : public ModelessWindowView, private MainPageHost {
public:
    // `imageListOf`: the image list the exclusion page fills with the windows' small icons.
    using ImageListLookup = std::function<HIMAGELIST(platform::ImageListId)>;
    MainWindowView(ui::MainWindow& window, ImageListLookup imageListOf);
    ~MainWindowView() override;

    // Created hidden, 860 by 560 pixels (never more than the work area), centred on the screen.
    void create(HINSTANCE instance, HWND owner) override;
    bool takesDialogKeys() const override { return true; }
    // A page scrolled by the area shows the control Tab or an access key went to.
    void afterDialogKey() override { page_.scrollIntoView(GetFocus()); }

private:
    bool onMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void onDpiChanged(int dpi) override;
    void beforeClose() override;

    // MainPageHost
    ui::MainWindow& model() override { return window_; }
    bool filling() const override { return filling_; }
    void refresh() override;
    void refreshSettings() override;
    void reportError(std::exception_ptr error) override { ModelessWindowView::reportError(std::move(error)); }
    const ControlSizer& sizer() const override { return sizer_; }
    HWND frame() const override { return hwnd(); }

    void createControls(HINSTANCE instance);
    void applyFonts();
    void layout();
    // The pane, the banner and the bottom bar; returns the page area's top and bottom.
    std::pair<int, int> layoutFrame(const RECT& client, int navigationWidth);
    // The frame's settings (the language), then each page's.
    void fillSettings();
    // A control's message to its parent, to whichever part of the window owns it.
    bool onControlCommand(HWND control, int code);
    // Null until the model has a page to show.
    MainPageView* activePage() const;

    ui::MainWindow& window_;
    ImageListLookup imageListOf_;
    MainWindowFonts fonts_;
    ControlSizer sizer_{nullptr};
    bool filling_ = false;  // the controls are being filled from the model: their changes are not the user's
    int nextId_ = 100;  // the controls' ids, in the order they are made
    int dpi_ = 96;  // the scale the controls are at

    std::unique_ptr<ControlSet> frameControls_;
    HWND menuButton_ = nullptr;
    std::vector<HWND> navigationButtons_;
    HWND banner_ = nullptr;
    // Where the pages show, between the banner and the bottom bar.
    ScrollingPage page_;
    std::vector<std::unique_ptr<MainPageView>> pages_;
    // The bar at the bottom of every page.
    HWND languageLabel_ = nullptr;
    HWND languageList_ = nullptr;
    HWND closeButton_ = nullptr;
};

}  // namespace umbrix::win32
