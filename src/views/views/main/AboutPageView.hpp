#pragma once
// "About": the program's logo beside its name and version, "Check for updates..." below them.
#include "views/main/MainPageView.hpp"

namespace umbrix::win32 {

class AboutPageView final : public MainPageView {
public:
    AboutPageView(MainPageHost& host, HINSTANCE instance, HWND area, int& nextId);
    ~AboutPageView() override;

    void onDpiChanged(int dpi, int previousDpi) override;

private:
    int place(const ui::layout::Rect& area) override;
    // The logo at the window's scale.
    void loadLogo();

    HINSTANCE instance_;
    HWND title_;
    HWND logo_;
    HWND checkForUpdatesButton_;
    HICON logoIcon_ = nullptr;
};

}  // namespace umbrix::win32
