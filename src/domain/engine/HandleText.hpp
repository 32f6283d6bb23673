#pragma once
// A window's handle written as unsigned decimal text: the form the lists show, the record of
// hidden windows and the exclusion file keep.
#include <string>
#include <string_view>

#include "platform/WindowId.hpp"

namespace umbrix::engine {

// Unsigned decimal, without sign or leading zeros.
std::string handleText(platform::WindowId window);

// Reads a handle text back; text that is not an unsigned decimal number gives WindowId{}.
platform::WindowId windowFromHandleText(std::string_view text);

}  // namespace umbrix::engine
