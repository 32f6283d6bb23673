#include "views/main/ListViews.hpp"

#include <windowsx.h>

#include <cstdint>

#include "win32/PopupMenu.hpp"
#include "win32/ScreenPixels.hpp"
#include "win32/Utf16.hpp"

namespace umbrix::win32 {

namespace {
// Where the keyboard's menu opens, right of the selected row's left edge.
constexpr int kKeyboardMenuIndent = 8;
}  // namespace

HWND addListView(ControlSet& controls, const std::vector<ListColumn>& columns, int dpi) {
    // LVS_SHAREIMAGELISTS: the icon port owns the image list; the list view only shows it.
    HWND list = controls.add(WC_LISTVIEWW, L"",
                             WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS,
                             WS_EX_CLIENTEDGE);
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    int index = 0;
    for (const ListColumn& each : columns) {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.pszText = const_cast<wchar_t*>(each.title);
        column.cx = MulDiv(each.width, dpi, 96);
        SendMessageW(list, LVM_INSERTCOLUMNW, index++, reinterpret_cast<LPARAM>(&column));
    }
    return list;
}

void beginFill(HWND list) {
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    ListView_DeleteAllItems(list);
}

void addRow(HWND list, int image, const std::vector<std::string>& texts) {
    std::wstring first = widen(texts.empty() ? std::string() : texts[0]);
    LVITEMW item{};
    item.mask = LVIF_TEXT | (image >= 0 ? LVIF_IMAGE : 0);
    item.iItem = ListView_GetItemCount(list);
    item.iImage = image;
    item.pszText = first.data();
    const int at = static_cast<int>(SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    for (std::size_t column = 1; column < texts.size(); ++column) {
        std::wstring text = widen(texts[column]);
        LVITEMW sub{};
        sub.iSubItem = static_cast<int>(column);
        sub.pszText = text.data();
        SendMessageW(list, LVM_SETITEMTEXTW, at, reinterpret_cast<LPARAM>(&sub));
    }
}

void endFill(HWND list, std::optional<std::size_t> row) {
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    if (row) {
        ListView_SetItemState(list, static_cast<int>(*row), LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        ListView_EnsureVisible(list, static_cast<int>(*row), FALSE);
    }
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

void fillLastColumn(HWND list) {
    HWND header = ListView_GetHeader(list);
    const int columns = header ? Header_GetItemCount(header) : 0;
    if (columns > 0) ListView_SetColumnWidth(list, columns - 1, LVSCW_AUTOSIZE_USEHEADER);
}

void scaleColumns(HWND list, int dpi, int previousDpi) {
    HWND header = ListView_GetHeader(list);
    const int columns = header ? Header_GetItemCount(header) : 0;
    for (int column = 0; column < columns; ++column)
        ListView_SetColumnWidth(list, column, MulDiv(ListView_GetColumnWidth(list, column), dpi, previousDpi));
}

std::optional<std::size_t> userSelection(const NMLISTVIEW& change) {
    if (!(change.uChanged & LVIF_STATE) || !((change.uNewState ^ change.uOldState) & LVIS_SELECTED))
        return std::nullopt;
    if (change.uNewState & LVIS_SELECTED) return static_cast<std::size_t>(change.iItem);
    // Another row takes the selection: its own notification says which.
    if (ListView_GetSelectedCount(change.hdr.hwndFrom) != 0) return std::nullopt;
    return std::size_t(-1);  // nothing selected
}

void showListMenu(ui::MainWindow& window, ui::MainList which, HWND owner, HWND list, LPARAM where) {
    POINT at{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
    if (where == -1) {
        // The keyboard's menu key or Shift+F10: below the selected row, or the list's corner.
        RECT row{};
        const int selected = ListView_GetNextItem(list, -1, LVNI_SELECTED);
        if (selected < 0 || !ListView_GetItemRect(list, selected, &row, LVIR_LABEL)) row = {0, 0, 0, 0};
        at = {row.left + scaledPixels(list, kKeyboardMenuIndent), row.bottom};
        ClientToScreen(list, &at);
    }
    const std::uint32_t chosen = trackPopupMenu(owner, at, window.openContextMenu(which));
    if (chosen != 0) window.runContextCommand(static_cast<ui::ContextCommand>(chosen));
}

}  // namespace umbrix::win32
