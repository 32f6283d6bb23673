#pragma once
#include "ui/HotkeySetupDialog.hpp"
#include "views/ModalDialogView.hpp"

namespace umbrix::win32 {

// HotkeySetupDialog on screen: a fixed dialog frame centred on the screen, three rows of a label,
// a Windows hotkey control and a "Test it!!" link, and "Apply", "Default" and "Close".
class HotkeySetupView final : public ModalDialogView {
public:
    HotkeySetupView(ui::HotkeySetupDialog& dialog, ErrorHandler onError);

protected:
    void onInit() override;
    bool onCommand(int id) override;
    bool onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void layOut();
    void showKeys();
    void takeKeys();
    hotkeys::KeyCombination keysIn(int controlId) const;
    void showKeysIn(int controlId, hotkeys::KeyCombination keys);
    // The key fields tell the model when they take or give up the keyboard focus.
    static LRESULT CALLBACK keyFieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR view) noexcept;

    ui::HotkeySetupDialog& form_;
    ErrorHandler onFocusError_;
};

}  // namespace umbrix::win32
