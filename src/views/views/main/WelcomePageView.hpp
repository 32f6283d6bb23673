#pragma once
// "Welcome": the welcome document in the web-browser control where there is an engine for it;
// without one, the document's title over its text.
#include <cstdint>
#include <memory>

#include "views/WebBrowserHost.hpp"
#include "views/main/MainPageView.hpp"

namespace umbrix::win32 {

class WelcomePageView final : public MainPageView {
public:
    WelcomePageView(MainPageHost& host, HINSTANCE instance, HWND area, int& nextId, int dpi);

    // The fallback's text; and the browser control, created when the page first shows and given
    // the document each time the page opens it. Where the control cannot be had the page keeps
    // its fallback, and the failure goes to the log once.
    void fill() override;
    void show(bool shown) override;
    void onDpiChanged(int dpi, int previousDpi) override;
    // The browser control goes before the window it lives in.
    void beforeClose() override { browser_.reset(); }

private:
    int place(const ui::layout::Rect& area) override;
    void showInBrowser();

    HWND area_;
    HWND title_;
    HWND text_;
    std::unique_ptr<WebBrowserHost> browser_;
    bool browserDecided_ = false;
    std::uint32_t browserOpenings_ = 0;  // the model's openings of the document the browser has followed
    int dpi_;
};

}  // namespace umbrix::win32
