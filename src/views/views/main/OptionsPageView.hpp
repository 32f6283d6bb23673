#pragma once
// "Options": its column of check boxes with "Manage..." beside the password's, and the theme,
// the panic button's transparency and its "Show"/"Hide" beside the column where the page is wide
// enough, below it otherwise.
#include <vector>

#include "views/main/MainPageView.hpp"
#include "views/main/OptionCheckBoxes.hpp"

namespace umbrix::win32 {

class OptionsPageView final : public MainPageView {
public:
    OptionsPageView(MainPageHost& host, HINSTANCE instance, HWND area, int& nextId);

    void fill() override;
    bool onScroll(HWND control) override;

private:
    int place(const ui::layout::Rect& area) override;
    int placeCheckBoxes(const ui::layout::Rect& area);
    int placeTheme(const ui::layout::Rect& area);

    std::vector<OptionCheckBoxControl> checkBoxes_;
    HWND passwordBox_ = nullptr;
    HWND manageButton_ = nullptr;
    HWND themeHeading_;
    HWND appearanceLabel_;
    HWND themeList_;
    HWND transparencyLabel_;
    HWND transparencyLow_;
    HWND transparencySlider_;
    HWND transparencyHigh_;
    HWND panicButtonToggle_;
};

}  // namespace umbrix::win32
