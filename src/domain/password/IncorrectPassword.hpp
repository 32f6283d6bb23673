#pragma once
// The message every check of the password gives for a wrong one: it says no more than that, so a
// guess learns nothing of how close it came.
#include <string>
#include <utility>

#include "platform/DialogPort.hpp"

namespace umbrix::password {

inline platform::MessageBoxRequest incorrectPasswordMessage(std::string caption) {
    platform::MessageBoxRequest box;
    box.text = "The password you have entered is incorrect. Please try again.";
    box.caption = std::move(caption);
    box.icon = platform::MessageBoxIcon::Error;
    return box;
}

}  // namespace umbrix::password
