#pragma once
// The main window's way to the set-password dialog ("Manage..." on the Options page): with a
// password set, the unlock prompt asks for it first, in gate mode.
#include "password/PasswordWindows.hpp"
#include "password/UnhidePassword.hpp"
#include "platform/CursorPort.hpp"
#include "platform/DialogPort.hpp"

namespace umbrix::password {

class PasswordGate {
public:
    PasswordGate(platform::DialogPort& dialogs, platform::CursorPort& cursor, UnhidePassword& password,
                 PasswordWindows& windows)
        : dialogs_(dialogs), cursor_(cursor), password_(password), windows_(windows) {}

    // openSetPasswordDialog / PassBtnClick.
    void openSetPasswordDialog();

private:
    platform::DialogPort& dialogs_;
    platform::CursorPort& cursor_;
    UnhidePassword& password_;
    PasswordWindows& windows_;
};

}  // namespace umbrix::password
