#pragma once
// The way of a WM_HOTKEY through the program. Every key the program registers, the default set
// and the components alike, is entered in the router's table under the window and identifier
// it was registered with, together with its intent (hide, unhide, exit stealth). A WM_HOTKEY,
// whichever message loop receives it (the main loop or the modal loop of a dialog or message
// box), is looked up there and handed to the activation as that intent, provided the key acts
// in the mode the user chose (keyActs). A key that is not in the table does nothing.
//
// The activation runs modal windows, so a WM_HOTKEY can arrive while an earlier one is still
// being handled: the router delivers it at once, and the activation decides what a re-entered
// intent does. An error escaping the activation goes to the program's one error handler.
#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

#include "hotkeys/ActivationIntents.hpp"
#include "hotkeys/HotkeyRoles.hpp"
#include "platform/HotkeyPort.hpp"
#include "settings/Options.hpp"

namespace umbrix::hotkeys {

// One registered key: where its WM_HOTKEY arrives, and what it means.
struct HotkeyBinding {
    platform::HotkeyWindow window;
    std::int32_t identifier = 0;
    Intent intent = Intent::Hide;
    KeySet keys = KeySet::Custom;
};

class HotkeyRouter final : public platform::HotkeyMessageSink {
public:
    using ErrorHandler = std::function<void(std::exception_ptr)>;

    // Becomes the port's message sink for as long as it lives. Outlives every key it routes.
    // `options` tell, at each press, which keys act.
    HotkeyRouter(platform::HotkeyPort& port, const settings::Options& options, ErrorHandler onError);
    HotkeyRouter(const HotkeyRouter&) = delete;
    HotkeyRouter& operator=(const HotkeyRouter&) = delete;
    ~HotkeyRouter();

    // Where the keys go; nullptr: nowhere (before the activation exists and after it is gone).
    void setActivation(ActivationIntents* activation) { activation_ = activation; }
    // Runs once a WM_HOTKEY has been handled (not after the nested ones), under the error
    // handler: what shows the program's lists redraws them.
    void setAfterHotkey(std::function<void()> afterHotkey) { afterHotkey_ = std::move(afterHotkey); }

    // A key registered (its earlier entry under the same window and identifier replaced) and
    // released.
    void bind(const HotkeyBinding& binding);
    void unbind(platform::HotkeyWindow window, std::int32_t identifier);
    const HotkeyBinding* bindingOf(platform::HotkeyWindow window, std::int32_t identifier) const;

    void onHotkeyMessage(platform::HotkeyWindow window, std::int32_t identifier) override;

    // How many WM_HOTKEY messages are being handled right now, nested ones included.
    int depth() const { return depth_; }

private:
    platform::HotkeyPort& port_;
    const settings::Options& options_;
    ErrorHandler onError_;
    ActivationIntents* activation_ = nullptr;
    std::function<void()> afterHotkey_;
    std::vector<HotkeyBinding> bindings_;
    int depth_ = 0;
};

}  // namespace umbrix::hotkeys
