#include "views/main/OptionsPageView.hpp"

#include <string>

#include "settings/Options.hpp"
#include "views/main/OptionCheckBoxes.hpp"
#include "win32/Utf16.hpp"

namespace umbrix::win32 {

namespace {
// Two columns from this width of the page on (at 96 dots per inch), the check boxes' taking this
// share of it.
constexpr int kTwoColumnsWidth = 640;
constexpr int kCheckBoxColumnPercent = 60;
// Below the check boxes, the theme's column is no wider than this.
constexpr int kThemeColumnWidth = 280;

void fillComboBox(HWND list, const std::vector<std::string_view>& entries) {
    for (const auto entry : entries) {
        const std::wstring text = widen(std::string(entry));
        SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
}
}  // namespace

OptionsPageView::OptionsPageView(MainPageHost& host, HINSTANCE instance, HWND area, int& nextId)
    : MainPageView(ui::MainPage::Options, host, instance, area, nextId) {
    const auto& boxes = ui::optionCheckBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i].place != ui::CheckBoxPlace::Options) continue;
        checkBoxes_.push_back({addOptionCheckBox(controls_, host, i), i});
        if (boxes[i].option != &settings::Options::requirePassword) continue;
        passwordBox_ = checkBoxes_.back().control;
        manageButton_ = controls_.addButton(L"&Manage...", WS_TABSTOP | BS_PUSHBUTTON, [&host] {
            host.model().manageUnhidePassword();
            host.refresh();
        });
    }
    themeHeading_ = controls_.add(WC_STATICW, L"Theme", SS_LEFT, 0, FontRole::UnderlinedHeading);
    appearanceLabel_ = controls_.add(WC_STATICW, L"Application appearance", SS_LEFT);
    themeList_ = controls_.add(WC_COMBOBOXW, L"", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, FontRole::Normal,
                               [this](int code) {
                                   if (code != CBN_SELCHANGE || host_.filling()) return;
                                   const LRESULT index = SendMessageW(themeList_, CB_GETCURSEL, 0, 0);
                                   if (index >= 0) model().chooseTheme(static_cast<std::size_t>(index));
                                   host_.refreshSettings();
                               });
    fillComboBox(themeList_, ui::themeNames());
    transparencyLabel_ = controls_.add(WC_STATICW, L"Panic button transparency", SS_LEFT);
    transparencyLow_ = controls_.add(WC_STATICW, L"0%", SS_LEFT);
    transparencySlider_ = controls_.add(TRACKBAR_CLASSW, L"", WS_TABSTOP | TBS_HORZ | TBS_AUTOTICKS | TBS_BOTTOM);
    SendMessageW(transparencySlider_, TBM_SETRANGE, FALSE, MAKELPARAM(0, ui::kMaxPanicTransparency));
    transparencyHigh_ = controls_.add(WC_STATICW, L"100%", SS_LEFT);
    panicButtonToggle_ = controls_.addButton(L"", WS_TABSTOP | BS_PUSHBUTTON, [&host] {
        host.model().togglePanicButton();
        host.refresh();
    });
}

void OptionsPageView::fill() {
    for (const OptionCheckBoxControl& box : checkBoxes_) fillOptionCheckBox(box.control, model(), box.index);
    const auto theme = model().selectedTheme();
    SendMessageW(themeList_, CB_SETCURSEL, theme ? static_cast<WPARAM>(*theme) : static_cast<WPARAM>(-1), 0);
    SendMessageW(transparencySlider_, TBM_SETPOS, TRUE, model().panicButtonTransparency());
    SetWindowTextW(panicButtonToggle_, widen(std::string(model().panicButtonToggleCaption())).c_str());
}

bool OptionsPageView::onScroll(HWND control) {
    if (control != transparencySlider_) return false;
    if (!host_.filling())
        model().setPanicButtonTransparency(
            static_cast<std::int32_t>(SendMessageW(transparencySlider_, TBM_GETPOS, 0, 0)));
    return true;
}

int OptionsPageView::placeCheckBoxes(const ui::layout::Rect& area) {
    using namespace ui::layout;
    const int gap = scaled(spacing::kMargin);
    Column column(area, 0);
    for (const OptionCheckBoxControl& box : checkBoxes_) {
        if (box.control != passwordBox_) {
            put(box.control, column.add(sizer().markHeight(box.control, area.width)));
            continue;
        }
        // "Manage..." beside the password's box, which wraps in what the button leaves.
        const Size manage = sizer().button(manageButton_);
        const int boxHeight = sizer().markHeight(box.control, area.width - manage.width - gap);
        Row row(column.add(largest({boxHeight, manage.height})), gap);
        put(manageButton_, row.addEnd(manage, Align::Centre));
        put(box.control, row.add({row.rest().width, boxHeight}, Align::Centre));
    }
    return column.bottom();
}

int OptionsPageView::placeTheme(const ui::layout::Rect& area) {
    using namespace ui::layout;
    Column column(area, scaled(spacing::kRelated));
    put(themeHeading_, column.add(sizer().label(themeHeading_).height));
    put(appearanceLabel_, column.add(sizer().label(appearanceLabel_).height));
    const Rect list = column.add(sizer().dropDown(themeList_, area.width).height);
    put(themeList_, {list.x, list.y, area.width, sizer().openDropDownHeight()});
    column.skip(scaled(spacing::kMargin));
    put(transparencyLabel_, column.add(sizer().label(transparencyLabel_).height));
    // The slider between its two ends' percentages.
    const Size low = sizer().label(transparencyLow_);
    const Size high = sizer().label(transparencyHigh_);
    const int edge = largest({low.width, high.width}) + scaled(spacing::kMargin);
    Row slider(column.add(scaled(spacing::kSliderHeight)), 0);
    put(transparencyLow_, slider.add({edge, low.height}, Align::Centre));
    put(transparencyHigh_, slider.addEnd({edge, high.height}, Align::Centre));
    put(transparencySlider_, slider.rest());
    put(panicButtonToggle_, column.add(sizer().button(panicButtonToggle_), Align::Start));
    return column.bottom();
}

int OptionsPageView::place(const ui::layout::Rect& area) {
    using namespace ui::layout;
    const int gap = scaled(spacing::kMargin);
    if (area.width >= scaled(kTwoColumnsWidth)) {
        const Columns columns = splitColumns(area, kCheckBoxColumnPercent, gap);
        return largest({placeCheckBoxes(columns.first), placeTheme(columns.second)});
    }
    const int boxesBottom = placeCheckBoxes(area);
    const Rect below = inset(area, 0, boxesBottom - area.y + gap, 0, 0);
    return placeTheme({below.x, below.y, std::min(below.width, scaled(kThemeColumnWidth)), below.height});
}

}  // namespace umbrix::win32
