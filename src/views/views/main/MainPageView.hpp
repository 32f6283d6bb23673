#pragma once
// One page of the main window on screen: it owns its controls in the page area, fills them from
// the model, lays them out for the space it is given, and hands the user's input on them to the
// model. The frame (MainWindowView) shows one page at a time and passes on what the page's
// controls tell their parent.
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <algorithm>
#include <exception>

#include "ui/layout/Layout.hpp"
#include "ui/main/MainWindow.hpp"
#include "views/ControlSizer.hpp"
#include "views/main/ControlSet.hpp"

namespace umbrix::win32 {

// What a page asks of the frame.
class MainPageHost {
public:
    virtual ui::MainWindow& model() = 0;
    // The frame is filling the controls from the model: their notifications are not the user's.
    virtual bool filling() const = 0;
    // After a command of the user: every control from the model again, and the layout.
    virtual void refresh() = 0;
    // After the user chose or typed in a field: the pages' settings from the model, the lists as
    // they are.
    virtual void refreshSettings() = 0;
    // An error the page has dealt with itself, for the program's log.
    virtual void reportError(std::exception_ptr error) = 0;
    virtual const ControlSizer& sizer() const = 0;
    // The window that owns the page area (the owner of the page's popup menus).
    virtual HWND frame() const = 0;

protected:
    ~MainPageHost() = default;
};

class MainPageView {
public:
    MainPageView(ui::MainPage page, MainPageHost& host, HINSTANCE instance, HWND area, int& nextId)
        : page_(page), host_(host), controls_(instance, area, nextId) {}
    virtual ~MainPageView() = default;
    MainPageView(const MainPageView&) = delete;
    MainPageView& operator=(const MainPageView&) = delete;

    ui::MainPage page() const { return page_; }

    // The page's settings and texts from the model; the lists apart, by fillLists.
    virtual void fill() {}
    virtual void fillLists() {}
    // Places the page's controls in `area` (in the page's unscrolled coordinates, scrolled up by
    // `offset`); returns where its content ends.
    int layout(const ui::layout::Rect& area, int offset) {
        offset_ = offset;
        return place(area);
    }
    // The page shows while it is the active one.
    virtual void show(bool shown) { controls_.show(shown); }
    virtual void applyFonts(const MainWindowFonts& fonts) { controls_.applyFonts(fonts); }
    virtual void onDpiChanged(int /*dpi*/, int /*previousDpi*/) {}
    // The window is about to go: what the page holds in it goes first.
    virtual void beforeClose() {}

    // What the page's controls tell their parent: true when the control is the page's.
    bool onCommand(HWND control, int code) { return controls_.command(control, code); }
    virtual bool onNotify(const NMHDR& /*header*/) { return false; }
    virtual bool onScroll(HWND /*control*/) { return false; }
    virtual bool onContextMenu(HWND /*control*/, LPARAM /*where*/) { return false; }

protected:
    virtual int place(const ui::layout::Rect& area) = 0;
    // MoveWindow of one of the page's controls to `bounds` on the unscrolled page.
    void put(HWND control, const ui::layout::Rect& bounds) const {
        MoveWindow(control, bounds.x, bounds.y - offset_, std::max(bounds.width, 0), std::max(bounds.height, 0), TRUE);
    }
    int scaled(int pixels) const { return host_.sizer().scaled(pixels); }
    const ControlSizer& sizer() const { return host_.sizer(); }
    ui::MainWindow& model() const { return host_.model(); }
    int offset() const { return offset_; }

    ui::MainPage page_;
    MainPageHost& host_;
    ControlSet controls_;

private:
    int offset_ = 0;
};

}  // namespace umbrix::win32
