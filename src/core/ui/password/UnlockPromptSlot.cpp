#include "ui/password/UnlockPromptSlot.hpp"

#include "platform/WaitCursorScope.hpp"
#include "ui/password/SetPasswordDialog.hpp"

namespace umbrix::password {

using platform::ModalResult;

UnlockPrompt& UnlockPromptSlot::take() {
    if (prompt_ && prompt_->gateMode() && !prompt_->isShowing()) prompt_.reset();
    if (!prompt_) prompt_ = std::make_unique<UnlockPrompt>(dialogs_, cursor_, password_, store_);
    return *prompt_;
}

UnlockPrompt* UnlockPromptSlot::createForGate() {
    if (isOpen()) return nullptr;
    prompt_ = std::make_unique<UnlockPrompt>(dialogs_, cursor_, password_, store_);
    prompt_->mode = UnlockPrompt::Mode::Gate;
    return prompt_.get();
}

ModalResult UnlockPromptSlot::show() {
    if (!prompt_ || prompt_->isShowing()) return ModalResult::None;
    // A discard asked for while the prompt is on screen happens here, when its loop has
    // returned, even when an error ends the display.
    struct DeferredDiscard {
        UnlockPromptSlot& slot;
        ~DeferredDiscard() {
            if (slot.discardWhenClosed_) {
                slot.discardWhenClosed_ = false;
                slot.prompt_.reset();
            }
        }
    } deferred{*this};
    return dialogs_.showModal(*prompt_);
}

void UnlockPromptSlot::discard() {
    if (!prompt_) return;
    if (prompt_->isShowing()) {
        discardWhenClosed_ = true;
        prompt_->close();
        return;
    }
    prompt_.reset();
}

UnlockAnswer UnlockPromptSlot::askToUnlock() {
    if (isOpen()) return UnlockAnswer::PromptOpen;
    take();
    const ModalResult result = show();
    // Freed meanwhile: a hide action closed the prompt, even if OK had been clicked just before.
    if (!prompt_) return UnlockAnswer::Cancelled;
    if (result == ModalResult::Ok) {
        if (prompt_->acceptedPassword() && password_.unlockMatchesCurrent()) return UnlockAnswer::Unlocked;
        discard();
        return UnlockAnswer::Mismatch;
    }
    if (result == ModalResult::Cancel) {
        discard();
        return UnlockAnswer::Cancelled;
    }
    return UnlockAnswer::PromptOpen;
}

std::optional<std::string> UnlockPromptSlot::askForPassword() {
    UnlockPrompt* prompt = nullptr;
    {
        platform::WaitCursorScope wait(cursor_);
        // An open prompt keeps the program modal to it; a second one is never made.
        prompt = createForGate();
        if (!prompt) return std::nullopt;
        prompt->message = "Enter your password";
    }
    const ModalResult result = show();
    if (result != ModalResult::Ok || shownPrompt() != prompt) {
        discard();
        return std::nullopt;
    }
    std::string typed = prompt->takeTypedPassword();
    discard();
    return typed;
}

void UnlockPromptSlot::showSetPasswordDialog() {
    SetPasswordDialog dialog(dialogs_, cursor_, password_, store_);
    dialogs_.showModal(dialog);
}

}  // namespace umbrix::password
