#pragma once
// The check boxes of the settings the model lists (ui::optionCheckBoxes()), on whichever page
// shows them: each sets its setting when clicked and shows the setting as it is.
#include <cstddef>

#include "views/main/MainPageView.hpp"

namespace umbrix::win32 {

// A check box on a page, with its entry's place in the model's list.
struct OptionCheckBoxControl {
    HWND control;
    std::size_t index;
};

// The check box of the model's entry `index`, added to `controls`.
HWND addOptionCheckBox(ControlSet& controls, MainPageHost& host, std::size_t index);
// Checked as the setting is, and enabled where the model allows it.
void fillOptionCheckBox(HWND box, ui::MainWindow& window, std::size_t index);

}  // namespace umbrix::win32
