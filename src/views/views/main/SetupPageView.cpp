#include "views/main/SetupPageView.hpp"

#include <array>
#include <string>
#include <tuple>

#include "settings/Options.hpp"
#include "views/main/OptionCheckBoxes.hpp"
#include "win32/Utf16.hpp"

namespace umbrix::win32 {

namespace {
// The action radio group's items, by the "Action" value they stand for.
constexpr std::array<const wchar_t*, 5> kActions = {
    L"Hide all Applications (all windows will be hidden)",
    L"Hide the active Application only (affects only the window your are using)",
    L"Close all Applications (all windows will be closed)",
    L"Close the active Application (affects only the window your are using)",
    L"Do nothing (essentially disables the application)",
};
}  // namespace

SetupPageView::SetupPageView(MainPageHost& host, HINSTANCE instance, HWND area, int& nextId)
    : MainPageView(ui::MainPage::Setup, host, instance, area, nextId) {
    actionGroup_ = controls_.add(WC_BUTTONW, L"Setup", BS_GROUPBOX);
    for (std::size_t i = 0; i < kActions.size(); ++i) {
        const auto action = static_cast<std::int32_t>(i);
        // Only the first radio button is a Tab stop: the arrows move within the group.
        actionButtons_.push_back(controls_.addButton(
            kActions[i], (i == 0 ? WS_GROUP | WS_TABSTOP : 0) | BS_RADIOBUTTON | BS_MULTILINE, [&host, action] {
                host.model().chooseAction(action);
                host.refresh();
            }));
    }
    hideKeysLabel_ = controls_.add(WC_STATICW, L"Assign keys to hide or close windows", WS_GROUP | SS_LEFT);
    hideKeysField_ = controls_.add(WC_EDITW, L"", WS_TABSTOP | ES_READONLY | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE);
    unhideKeysLabel_ = controls_.add(WC_STATICW, L"Assign hotkeys to unhide windows", SS_LEFT);
    unhideKeysField_ = controls_.add(WC_EDITW, L"", WS_TABSTOP | ES_READONLY | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE);
    changeButton_ = controls_.addButton(L"C&hange", WS_TABSTOP | BS_PUSHBUTTON, [&host] {
        host.model().changeHotkeys();
        host.refresh();
    });

    cascadeGroup_ = controls_.add(WC_BUTTONW, L"Cascade windows", BS_GROUPBOX);
    const auto& boxes = ui::optionCheckBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i].place == ui::CheckBoxPlace::Options) continue;
        checkBoxes_.push_back({addOptionCheckBox(controls_, host, i), i});
        if (boxes[i].option != &settings::Options::useDecoy) continue;
        decoyField_ = controls_.add(WC_EDITW, L"", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, FontRole::Normal,
                                    [this](int code) {
                                        if (code != EN_CHANGE || host_.filling()) return;
                                        model().setDecoyProgram(narrow(controlText(decoyField_)));
                                        host_.refreshSettings();
                                    });
        browseButton_ = controls_.addButton(L"&Browse", WS_TABSTOP | BS_PUSHBUTTON, [&host] {
            host.model().browseForDecoy();
            host.refresh();
        });
    }
}

void SetupPageView::fill() {
    const settings::Options& options = model().options();
    for (std::size_t i = 0; i < actionButtons_.size(); ++i)
        SendMessageW(actionButtons_[i], BM_SETCHECK,
                     options.action == static_cast<std::int32_t>(i) ? BST_CHECKED : BST_UNCHECKED, 0);
    SetWindowTextW(hideKeysField_, widen(options.hideHotkeyText).c_str());
    SetWindowTextW(unhideKeysField_, widen(options.unhideHotkeyText).c_str());
    // Set only when it differs, so that the caret of the user's typing stays where it is.
    const std::wstring decoy = widen(options.decoyProgram);
    if (controlText(decoyField_) != decoy) SetWindowTextW(decoyField_, decoy.c_str());
    for (const OptionCheckBoxControl& box : checkBoxes_) fillOptionCheckBox(box.control, model(), box.index);
}

int SetupPageView::placeGroup(HWND group, const std::vector<HWND>& marks, const ui::layout::Rect& area) {
    using namespace ui::layout;
    const Rect inside =
        inset(area, scaled(spacing::kGroupInside), scaled(spacing::kGroupTop), scaled(spacing::kGroupInside), 0);
    Column column(inside, 0);
    for (HWND mark : marks) put(mark, column.add(sizer().markHeight(mark, inside.width)));
    const int bottom = column.bottom() + scaled(spacing::kGroupBottom);
    put(group, {area.x, area.y, area.width, bottom - area.y});
    return bottom;
}

int SetupPageView::placeHotkeys(const ui::layout::Rect& area) {
    using namespace ui::layout;
    const int gap = scaled(spacing::kMargin);
    const Size hideLabel = sizer().label(hideKeysLabel_);
    const Size unhideLabel = sizer().label(unhideKeysLabel_);
    const Size field = sizer().field(hideKeysField_);
    const Size change = sizer().button(changeButton_);
    const int labelWidth = largest({hideLabel.width, unhideLabel.width}) + gap;
    const int rowGap = 2 * scaled(spacing::kRelated);
    if (rowWidth({labelWidth, field.width, change.width}, gap) - gap <= area.width) {
        // Each label beside its field, "Change" after them, between the two rows.
        Column rows(area, rowGap);
        const Rect hideRow = rows.add(field.height);
        const Rect unhideRow = rows.add(field.height);
        for (const auto& [label, control, row] : {std::tuple{hideKeysLabel_, hideKeysField_, hideRow},
                                                  std::tuple{unhideKeysLabel_, unhideKeysField_, unhideRow}}) {
            Row line(row, 0);
            put(label, line.add({labelWidth, hideLabel.height}, Align::Centre));
            put(control, line.add(field, Align::Start));
        }
        Row beside({area.x, hideRow.y, area.width, unhideRow.bottom() - hideRow.y}, 0);
        beside.add(labelWidth + field.width + gap);
        put(changeButton_, beside.add(change, Align::Centre));
        return rows.bottom();
    }
    // Too narrow for that: each label over its field, "Change" beside the second.
    Column rows(area, 0);
    put(hideKeysLabel_, rows.add(hideLabel.height));
    put(hideKeysField_, rows.add(field, Align::Start));
    rows.skip(scaled(spacing::kRowGap));
    put(unhideKeysLabel_, rows.add(unhideLabel.height));
    const Rect second = rows.add(field, Align::Start);
    put(unhideKeysField_, second);
    Row beside({area.x, second.y, area.width, second.height}, gap);
    beside.add(field.width);
    put(changeButton_, beside.add(change, Align::Centre));
    return rows.bottom();
}

int SetupPageView::placeCheckBoxes(const ui::layout::Rect& area) {
    using namespace ui::layout;
    // "Cascade windows" with its check boxes, then the other check boxes, the decoy's last with
    // its field and "Browse".
    std::vector<HWND> cascade;
    for (const OptionCheckBoxControl& box : checkBoxes_)
        if (ui::optionCheckBoxes()[box.index].place == ui::CheckBoxPlace::Cascade) cascade.push_back(box.control);
    Column column(area, scaled(spacing::kRelated));
    column.skip(placeGroup(cascadeGroup_, cascade, area) - area.y + scaled(spacing::kRowGap));
    for (const OptionCheckBoxControl& box : checkBoxes_) {
        const ui::CheckBoxPlace place = ui::optionCheckBoxes()[box.index].place;
        if (place == ui::CheckBoxPlace::Cascade) continue;
        put(box.control, column.add(sizer().markHeight(box.control, area.width)));
        if (place != ui::CheckBoxPlace::Decoy) continue;
        const Size browse = sizer().button(browseButton_);
        const Size field = sizer().field(decoyField_);
        Row row(column.add(largest({browse.height, field.height})), scaled(spacing::kMargin));
        put(browseButton_, row.addEnd(browse, Align::Centre));
        put(decoyField_, row.add({row.rest().width, field.height}, Align::Centre));
    }
    return column.bottom();
}

int SetupPageView::place(const ui::layout::Rect& area) {
    using namespace ui::layout;
    const int gap = scaled(spacing::kMargin);
    const int groupBottom = placeGroup(actionGroup_, actionButtons_, area);
    const int keysBottom = placeHotkeys(inset(area, 0, groupBottom - area.y + gap, 0, 0));
    return placeCheckBoxes(inset(area, 0, keysBottom - area.y + gap, 0, 0));
}

}  // namespace umbrix::win32
