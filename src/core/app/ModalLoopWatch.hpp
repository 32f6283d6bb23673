#pragma once
// Knows whether a modal loop of the program runs: a message box, a modal window or the file
// dialog, each a nested message loop on the one user-interface thread. The program must not end
// from inside one (its windows would go while the loop and its caller still use them, and what
// the user was answering would be lost): the tray's "&Close Umbrix" is refused meanwhile, and a
// close asked from outside waits until the last loop has returned.
//
// It stands between the program and the dialog port, which it passes every call on to.
#include <functional>
#include <optional>
#include <string>

#include "platform/DialogPort.hpp"

namespace umbrix::app {

class ModalLoopWatch final : public platform::DialogPort {
public:
    explicit ModalLoopWatch(platform::DialogPort& dialogs) : dialogs_(dialogs) {}

    platform::MessageBoxResult messageBox(const platform::MessageBoxRequest& request) override;
    platform::ModalResult showModal(platform::ModalWindow& window) override;
    std::optional<std::string> chooseFileToOpen(const platform::FileOpenRequest& request) override;

    bool modalLoopRunning() const { return depth_ > 0; }
    // Runs `action` now when no modal loop runs, else once the last one has returned. A later
    // request replaces one still waiting.
    void runOutsideModalLoops(std::function<void()> action);

private:
    template <class Call>
    auto inLoop(Call&& call);

    platform::DialogPort& dialogs_;
    int depth_ = 0;
    std::function<void()> waiting_;
};

}  // namespace umbrix::app
