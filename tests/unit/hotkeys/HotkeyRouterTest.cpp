#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "HotkeyFixture.hpp"

namespace umbrix::hotkeys {
namespace {

using Calls = std::vector<std::string>;

class HotkeyRouterTest : public ::testing::Test, protected HotkeyFixture {
protected:
    // A component on `owner` with the intent it serves, registered.
    std::unique_ptr<GlobalHotkey> component(platform::HotkeyWindow owner, KeyCombination code, Intent intent) {
        auto made = std::make_unique<GlobalHotkey>(machine.hotkeys, identifiers, router, owner, code, intent);
        made->setActive(true);
        return made;
    }

    OwnedHotkeyWindow dialogWindow{machine.hotkeys};
};

// Each key goes straight to its own intent: a custom key is offered to nothing else first.
TEST_F(HotkeyRouterTest, EachHotkeyReachesTheIntentItWasRegisteredWith) {
    options.useDefaultHotkeys = false;
    auto hide = component(dialogWindow.get(), 0x4048, Intent::Hide);
    auto unhide = component(dialogWindow.get(), 0x4055, Intent::Unhide);
    auto stealth = component(dialogWindow.get(), 0x6008, Intent::ExitStealth);
    press(0x4055);
    press(0x4048);
    press(0x6008);
    EXPECT_EQ(activation.calls, (Calls{"unhide", "hide", "exit stealth"}));
}

TEST_F(HotkeyRouterTest, AKeySeesOnlyItsOwnWindowsMessages) {
    OwnedHotkeyWindow applicationWindow{machine.hotkeys};
    router.bind({dialogWindow.get(), 7, Intent::Unhide, KeySet::Custom});
    router.onHotkeyMessage(applicationWindow.get(), 7);
    router.onHotkeyMessage(dialogWindow.get(), 8);
    EXPECT_TRUE(activation.calls.empty());
    router.onHotkeyMessage(dialogWindow.get(), 7);
    EXPECT_EQ(activation.calls, (Calls{"unhide"}));
}

// Whether a key acts is asked at each press, from the options as they are then.
TEST_F(HotkeyRouterTest, AKeyActsOnlyWhileTheChosenModeUsesIt) {
    OwnedHotkeyWindow applicationWindow{machine.hotkeys};
    router.bind({applicationWindow.get(), 0xC001, Intent::Hide, KeySet::Default});
    router.bind({applicationWindow.get(), 0xC002, Intent::Unhide, KeySet::Default});
    router.bind({dialogWindow.get(), 1, Intent::Hide, KeySet::Custom});
    router.bind({dialogWindow.get(), 2, Intent::Unhide, KeySet::Custom});
    router.bind({dialogWindow.get(), 3, Intent::ExitStealth, KeySet::Custom});
    auto pressAll = [&] {
        activation.calls.clear();
        router.onHotkeyMessage(applicationWindow.get(), 0xC001);
        router.onHotkeyMessage(applicationWindow.get(), 0xC002);
        for (std::int32_t id : {1, 2, 3}) router.onHotkeyMessage(dialogWindow.get(), id);
        return activation.calls;
    };
    // Default mode: the default keys; a custom unhide key left registered still gives windows back.
    EXPECT_EQ(pressAll(), (Calls{"hide", "unhide", "unhide", "exit stealth"}));
    // Custom mode with keys of the user's for both roles.
    options.useDefaultHotkeys = false;
    options.hideHotkeyText = "Ctrl+H";
    options.unhideHotkeyText = "Ctrl+U";
    EXPECT_EQ(pressAll(), (Calls{"hide", "unhide", "exit stealth"}));
    // Custom mode with the default key kept for hiding.
    options.hideHotkeyText = "ctrl+space";
    EXPECT_EQ(pressAll(), (Calls{"hide", "hide", "unhide", "exit stealth"}));
}

TEST_F(HotkeyRouterTest, AHotkeyPressedWhileAnotherIsHandledIsDeliveredAtOnce) {
    options.useDefaultHotkeys = false;
    auto hide = component(dialogWindow.get(), 0x4048, Intent::Hide);
    auto unhide = component(dialogWindow.get(), 0x4055, Intent::Unhide);
    std::vector<int> depths;
    activation.onIntent = [&](const std::string& intent) {
        depths.push_back(router.depth());
        // The unhide shows a modal prompt, and the user presses the hide key in it.
        if (intent == "unhide") press(0x4048);
    };
    press(0x4055);
    EXPECT_EQ(activation.calls, (Calls{"unhide", "hide"}));
    EXPECT_EQ(depths, (std::vector<int>{1, 2}));
    EXPECT_EQ(router.depth(), 0);
}

TEST_F(HotkeyRouterTest, AKeyReleasedWhileAnotherIsHandledNoLongerActs) {
    options.useDefaultHotkeys = false;
    auto hide = component(dialogWindow.get(), 0x4048, Intent::Hide);
    auto unhide = component(dialogWindow.get(), 0x4055, Intent::Unhide);
    const std::int32_t hideIdentifier = hide->identifier();
    activation.onIntent = [&](const std::string& intent) {
        if (intent != "unhide") return;
        hide.reset();  // the dialog's window goes while the prompt is up
        router.onHotkeyMessage(dialogWindow.get(), hideIdentifier);
    };
    press(0x4055);
    EXPECT_EQ(activation.calls, (Calls{"unhide"}));
    EXPECT_EQ(router.bindingOf(dialogWindow.get(), hideIdentifier), nullptr);
}

TEST_F(HotkeyRouterTest, AnErrorGoesToTheProgramsHandlerAndTheNextPressStillActs) {
    auto stealth = component(dialogWindow.get(), 0x6008, Intent::ExitStealth);
    bool fail = true;
    activation.onIntent = [&](const std::string&) {
        if (std::exchange(fail, false)) throw std::runtime_error("the icon failed");
    };
    press(0x6008);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THROW(std::rethrow_exception(errors[0]), std::runtime_error);
    EXPECT_EQ(router.depth(), 0);
    press(0x6008);
    EXPECT_EQ(activation.calls, (Calls{"exit stealth", "exit stealth"}));
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(HotkeyRouterTest, BeforeTheActivationJoinsAKeyDoesNothing) {
    router.setActivation(nullptr);
    auto stealth = component(dialogWindow.get(), 0x6008, Intent::ExitStealth);
    EXPECT_EQ(press(0x6008), sim::SimHotkeys::PressOutcome::Program);
    EXPECT_TRUE(activation.calls.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(HotkeyRouterTest, WithoutTheRouterNothingTakesTheMessages) {
    OwnedHotkeyWindow window{machine.hotkeys};
    ASSERT_TRUE(machine.hotkeys.registerHotkey(window.get(), 1, platform::hotkey_modifiers::kControl, 'Q'));
    {
        HotkeyRouter second(machine.hotkeys, options, [](std::exception_ptr) {});
    }
    machine.hotkeys.press(platform::hotkey_modifiers::kControl, 'Q');
    EXPECT_EQ(machine.hotkeys.undeliveredMessages, 1);
    EXPECT_THROW(HotkeyRouter(machine.hotkeys, options, nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace umbrix::hotkeys
