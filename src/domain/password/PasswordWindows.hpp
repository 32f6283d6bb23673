#pragma once
// What the password's rules ask of the password's windows, the unlock prompt and the
// set-password dialog (window models of the core): the rules decide, the windows ask.
#include <optional>
#include <string>

namespace umbrix::password {

// What asking for the password before a restore came to. Only Unlocked may lead to a restore,
// and that holds on every path: an error that ends an unhide sequence while a password is
// required must not restore the windows either.
enum class UnlockAnswer {
    Unlocked,  // the current password was typed: restore
    Mismatch,  // closed with OK, but what it accepted is not the current password
    Cancelled,  // the user cancelled, or the program closed the prompt
    PromptOpen,  // a prompt is open already (a re-entered unhide): nothing was shown, and the
                 // caller must leave the open prompt alone too, not discard it
};

class PasswordWindows {
public:
    virtual ~PasswordWindows() = default;
    // The unhide sequence's password step: the unlock prompt asks for the password and checks
    // it; on OK it is kept for next time, otherwise freed.
    virtual UnlockAnswer askToUnlock() = 0;
    // The set-password dialog's gate: a new unlock prompt asks for the password under
    // "Enter your password", checks nothing and is freed. What was typed when it closed with
    // OK; nullopt when it was cancelled or closed by the program, or when a prompt is open
    // already (the program stays modal to that one, a second is never made).
    virtual std::optional<std::string> askForPassword() = 0;
    // The set-password dialog, shown modally and freed.
    virtual void showSetPasswordDialog() = 0;
};

}  // namespace umbrix::password
