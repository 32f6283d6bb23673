#pragma once
// "Setup": the action the hotkey takes, the hotkeys with "Change", the group "Cascade windows"
// with its check boxes, the check boxes below it, and the decoy program with its field and
// "Browse".
#include <vector>

#include "views/main/MainPageView.hpp"
#include "views/main/OptionCheckBoxes.hpp"

namespace umbrix::win32 {

class SetupPageView final : public MainPageView {
public:
    SetupPageView(MainPageHost& host, HINSTANCE instance, HWND area, int& nextId);

    void fill() override;

private:
    int place(const ui::layout::Rect& area) override;
    int placeHotkeys(const ui::layout::Rect& area);
    int placeCheckBoxes(const ui::layout::Rect& area);
    // The group box `group` around the marks `marks` stacked from `top`; returns its bottom.
    int placeGroup(HWND group, const std::vector<HWND>& marks, const ui::layout::Rect& area);

    HWND actionGroup_;
    std::vector<HWND> actionButtons_;
    HWND hideKeysLabel_;
    HWND hideKeysField_;
    HWND unhideKeysLabel_;
    HWND unhideKeysField_;
    HWND changeButton_;
    HWND cascadeGroup_;
    std::vector<OptionCheckBoxControl> checkBoxes_;
    HWND decoyField_ = nullptr;
    HWND browseButton_ = nullptr;
};

}  // namespace umbrix::win32
