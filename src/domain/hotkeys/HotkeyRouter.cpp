#include "hotkeys/HotkeyRouter.hpp"

#include <algorithm>
#include <stdexcept>

namespace umbrix::hotkeys {

HotkeyRouter::HotkeyRouter(platform::HotkeyPort& port, const settings::Options& options, ErrorHandler onError)
    : port_(port), options_(options), onError_(std::move(onError)) {
    if (!onError_) throw std::invalid_argument("the hotkey router needs the program's error handler");
    port_.setMessageSink(this);
}

HotkeyRouter::~HotkeyRouter() { port_.setMessageSink(nullptr); }

void HotkeyRouter::bind(const HotkeyBinding& binding) {
    unbind(binding.window, binding.identifier);
    bindings_.push_back(binding);
}

void HotkeyRouter::unbind(platform::HotkeyWindow window, std::int32_t identifier) {
    std::erase_if(bindings_,
                  [&](const HotkeyBinding& bound) { return bound.window == window && bound.identifier == identifier; });
}

const HotkeyBinding* HotkeyRouter::bindingOf(platform::HotkeyWindow window, std::int32_t identifier) const {
    const auto found = std::find_if(bindings_.begin(), bindings_.end(), [&](const HotkeyBinding& bound) {
        return bound.window == window && bound.identifier == identifier;
    });
    return found == bindings_.end() ? nullptr : &*found;
}

void HotkeyRouter::onHotkeyMessage(platform::HotkeyWindow window, std::int32_t identifier) {
    ++depth_;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{depth_};

    const HotkeyBinding* bound = bindingOf(window, identifier);
    if (activation_ && bound && keyActs(options_, bound->keys, bound->intent)) {
        try {
            switch (bound->intent) {
                case Intent::Hide: activation_->hide(ActivationSource::Hotkey); break;
                case Intent::Unhide: activation_->unhide(); break;
                case Intent::ExitStealth: activation_->exitStealth(); break;
            }
        } catch (...) {
            onError_(std::current_exception());
        }
    }
    if (afterHotkey_ && depth_ == 1) {
        try {
            afterHotkey_();
        } catch (...) {
            onError_(std::current_exception());
        }
    }
}

}  // namespace umbrix::hotkeys
