#include "win32/PopupMenu.hpp"

#include <string>

#include "win32/Utf16.hpp"
#include "win32/Win32Error.hpp"

namespace umbrix::win32 {

namespace {

struct MenuHandle {
    HMENU menu = CreatePopupMenu();
    ~MenuHandle() {
        if (menu) DestroyMenu(menu);  // and its submenus
    }
};

void appendEntries(HMENU menu, const std::vector<platform::MenuEntry>& entries) {
    for (const platform::MenuEntry& entry : entries) {
        if (entry.caption.empty()) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        std::wstring caption = widen(entry.caption);
        // A tab puts the shortcut in the menu's right-hand column.
        if (!entry.shortcut.empty()) caption += L"\t" + widen(entry.shortcut);
        if (!entry.submenu.empty()) {
            HMENU submenu = CreatePopupMenu();  // owned by `menu` once appended
            appendEntries(submenu, entry.submenu);
            AppendMenuW(menu, MF_POPUP | (entry.enabled ? 0 : MF_GRAYED), reinterpret_cast<UINT_PTR>(submenu),
                        caption.c_str());
            continue;
        }
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_ID | MIIM_STRING | MIIM_STATE | MIIM_FTYPE;
        item.fType = MFT_STRING | (entry.radio ? MFT_RADIOCHECK : 0);
        item.fState =
            (entry.checked ? MFS_CHECKED : 0) | (entry.enabled ? 0 : MFS_GRAYED) | (entry.isDefault ? MFS_DEFAULT : 0);
        item.wID = entry.command;
        item.dwTypeData = caption.data();
        InsertMenuItemW(menu, GetMenuItemCount(menu), TRUE, &item);
    }
}

}  // namespace

std::uint32_t trackPopupMenu(HWND owner, POINT at, const std::vector<platform::MenuEntry>& entries) {
    MenuHandle menu;
    if (!menu.menu) throwLastError("cannot create the menu");
    appendEntries(menu.menu, entries);
    return static_cast<std::uint32_t>(
        TrackPopupMenu(menu.menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, owner, nullptr));
}

}  // namespace umbrix::win32
