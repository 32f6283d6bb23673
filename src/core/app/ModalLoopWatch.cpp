#include "app/ModalLoopWatch.hpp"

#include <utility>

namespace umbrix::app {

template <class Call>
auto ModalLoopWatch::inLoop(Call&& call) {
    struct Depth {
        ModalLoopWatch& watch;
        explicit Depth(ModalLoopWatch& w) : watch(w) { ++watch.depth_; }
        ~Depth() { --watch.depth_; }
    };
    auto result = [&] {
        Depth depth(*this);
        return call();
    }();
    if (depth_ == 0 && waiting_) std::exchange(waiting_, nullptr)();
    return result;
}

platform::MessageBoxResult ModalLoopWatch::messageBox(const platform::MessageBoxRequest& request) {
    return inLoop([&] { return dialogs_.messageBox(request); });
}

platform::ModalResult ModalLoopWatch::showModal(platform::ModalWindow& window) {
    return inLoop([&] { return dialogs_.showModal(window); });
}

std::optional<std::string> ModalLoopWatch::chooseFileToOpen(const platform::FileOpenRequest& request) {
    return inLoop([&] { return dialogs_.chooseFileToOpen(request); });
}

void ModalLoopWatch::runOutsideModalLoops(std::function<void()> action) {
    if (depth_ == 0) {
        action();
        return;
    }
    waiting_ = std::move(action);
}

}  // namespace umbrix::app
