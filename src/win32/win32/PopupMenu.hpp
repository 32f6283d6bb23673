#pragma once
// Every popup menu of the program is built here from its entries: the tray's, the panic
// button's and the main window's lists'.
#include <windows.h>

#include <cstdint>
#include <vector>

#include "platform/ApplicationPort.hpp"

namespace umbrix::win32 {

// Shows `entries` as a popup menu owned by `owner` at `at` on the screen and waits for the user:
// the command of the entry chosen, or 0 when the menu was dismissed. Throws when the menu
// cannot be created.
std::uint32_t trackPopupMenu(HWND owner, POINT at, const std::vector<platform::MenuEntry>& entries);

}  // namespace umbrix::win32
