#include "password/PasswordGate.hpp"

#include "password/IncorrectPassword.hpp"
#include "password/Secrets.hpp"
#include "platform/WaitCursorScope.hpp"

namespace umbrix::password {

void PasswordGate::openSetPasswordDialog() {
    if (!password_.isSet()) {
        windows_.showSetPasswordDialog();
        return;
    }
    std::optional<std::string> typed = windows_.askForPassword();
    if (!typed) return;
    bool matches = false;
    {
        platform::WaitCursorScope wait(cursor_);
        matches = password_.verify(*typed);
    }
    wipe(*typed);
    if (!matches) {
        platform::MessageBoxRequest box = incorrectPasswordMessage("Shadewell");
        box.taskModal = true;
        dialogs_.messageBox(box);
        return;
    }
    windows_.showSetPasswordDialog();
}

}  // namespace umbrix::password
