#include "views/main/OptionCheckBoxes.hpp"

#include <memory>
#include <string>

#include "win32/Utf16.hpp"

namespace umbrix::win32 {

HWND addOptionCheckBox(ControlSet& controls, MainPageHost& host, std::size_t index) {
    const ui::OptionCheckBox& entry = ui::optionCheckBoxes()[index];
    const std::wstring caption = widen(std::string(entry.caption));
    // Made before its handler can run; the handler finds it through the notification.
    auto box = std::make_shared<HWND>();
    *box = controls.add(WC_BUTTONW, caption.c_str(), WS_TABSTOP | BS_AUTOCHECKBOX | BS_MULTILINE, 0, FontRole::Normal,
                        [&host, box, option = entry.option](int code) {
                            if (code != BN_CLICKED) return;
                            const bool checked = SendMessageW(*box, BM_GETCHECK, 0, 0) == BST_CHECKED;
                            host.model().setOption(option, checked);
                            host.refresh();
                        });
    return *box;
}

void fillOptionCheckBox(HWND box, ui::MainWindow& window, std::size_t index) {
    const auto option = ui::optionCheckBoxes()[index].option;
    SendMessageW(box, BM_SETCHECK, window.options().*option ? BST_CHECKED : BST_UNCHECKED, 0);
    EnableWindow(box, window.checkBoxEnabled(option));
}

}  // namespace umbrix::win32
