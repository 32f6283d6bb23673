#pragma once
// The report-style list views of the main window's pages: their columns, their rows from the
// engine's lists, the selection the model keeps, and their context menus.
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/main/MainWindow.hpp"
#include "views/main/ControlSet.hpp"

namespace umbrix::win32 {

struct ListColumn {
    const wchar_t* title;
    int width;  // at 96 dots per inch
};

// A list view of `columns` (their widths scaled to `dpi`) added to `controls`.
HWND addListView(ControlSet& controls, const std::vector<ListColumn>& columns, int dpi);
// Empties `list` and stops its redrawing until endFill.
void beginFill(HWND list);
// A row of `texts`, one per column, with the icon at `image` (-1: none).
void addRow(HWND list, int image, const std::vector<std::string>& texts);
// Selects `row` (none: clears the selection), and redraws the list.
void endFill(HWND list, std::optional<std::size_t> row);
// The last column takes the width the others leave.
void fillLastColumn(HWND list);
// The columns keep their share of the list at a new scale.
void scaleColumns(HWND list, int dpi, int previousDpi);

// The row the user selected, from a list's LVN_ITEMCHANGED: size_t(-1) when the selection went;
// none when the change is not the user's selection (another row takes it, or another state).
std::optional<std::size_t> userSelection(const NMLISTVIEW& change);
// The context menu of `list`, shown at `where` on the screen (-1: the keyboard's, under the
// selected row); the entry chosen runs.
void showListMenu(ui::MainWindow& window, ui::MainList which, HWND owner, HWND list, LPARAM where);

}  // namespace umbrix::win32
