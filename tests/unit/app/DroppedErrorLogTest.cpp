// The log of dropped errors: its line, its size cap and rotation, its failures, and the lines
// the program as assembled leaves there when it drops an error.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "app/Application.hpp"
#include "app/DroppedErrorLog.hpp"
#include "app/TrayMenu.hpp"
#include "common/BesideExecutable.hpp"
#include "common/SystemError.hpp"
#include "platform/HotkeyPort.hpp"
#include "settings/SettingsFile.hpp"
#include "sim/SimMachine.hpp"

namespace umbrix::app {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;

TEST(DroppedErrorLogLine, HoldsThePlaceTheCodeAndTheMessageOnOneLineAndNoTime) {
    struct Case {
        std::string place;
        std::string message;
        std::uint32_t code;
        std::string line;
    };
    const std::string longMessage = std::string(299, 'x') + "\xC3\xA9" + "tail";  // "é" across the cut
    const Case cases[] = {
        {"save the settings at close", "Unable to write to C:\\Umbrix\\QZ.ini", 5,
         "[save the settings at close] Win32 error 5: Unable to write to C:\\Umbrix\\QZ.ini\r\n"},
        {"connect the activation", "the default hotkeys do not exist yet", 0,
         "[connect the activation] the default hotkeys do not exist yet\r\n"},
        // A message can never start a second line.
        {"hotkey", "first\r\nsecond\tthird\x7F", 0x80070005u,
         "[hotkey] Win32 error 2147942405: first  second third \r\n"},
        // A long message is cut at a character's start and says so.
        {"dialog", longMessage, 0, "[dialog] " + std::string(299, 'x') + "...\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(DroppedErrorLog::formatLine(c.place, c.message, c.code), c.line) << c.place;
}

class DroppedErrorLogTest : public ::testing::Test {
protected:
    std::string logPath() const { return fileBesideExecutable(machine.system.exePath, "Umbrix.log"); }
    std::string log() { return machine.files.readFile(logPath()).value_or(""); }
    std::string olderLog() { return machine.files.readFile(logPath() + ".1").value_or(""); }

    sim::SimMachine machine;
    DroppedErrorLog errors{machine.files, machine.system};
};

TEST_F(DroppedErrorLogTest, EachDroppedErrorAddsItsLineToTheFileAndTheDebuggerOutput) {
    machine.files.makeDirectories("C:\\Program Files\\Umbrix");
    errors.record("save the settings at close", SystemError("Unable to write to QZ.ini", 5));
    errors.record("tray menu", std::logic_error("no window of this program can browse for a file yet"));

    const std::string first = "[save the settings at close] Win32 error 5: Unable to write to QZ.ini\r\n";
    const std::string second = "[tray menu] no window of this program can browse for a file yet\r\n";
    EXPECT_EQ(log(), first + second);
    EXPECT_THAT(machine.system.debugOutput, ::testing::ElementsAre(first, second));
}

// An extra that fails at every hide must not turn the log into a record of the hides.
TEST_F(DroppedErrorLogTest, AnErrorThatComesBackIsWrittenOnceAndCountedAtTheRunsEnd) {
    machine.files.makeDirectories("C:\\Program Files\\Umbrix");
    for (int hide = 0; hide < 5; ++hide) {
        machine.clock.now.second = hide;
        errors.record("hotkey", SystemError("cannot set the policy \"DisableTaskMgr\"", 5));
        if (hide == 2) errors.record("hotkey", std::runtime_error("the history store cannot be opened"));
    }
    // Same message, another operation: a line of its own.
    errors.record("panic button", SystemError("cannot set the policy \"DisableTaskMgr\"", 5));
    const std::string during =
        "[hotkey] Win32 error 5: cannot set the policy \"DisableTaskMgr\"\r\n"
        "[hotkey] the history store cannot be opened\r\n"
        "[panic button] Win32 error 5: cannot set the policy \"DisableTaskMgr\"\r\n";
    EXPECT_EQ(log(), during);
    EXPECT_EQ(machine.system.debugOutput.size(), 3u);

    errors.endRun();
    EXPECT_EQ(log(),
              during + "[hotkey] Win32 error 5: cannot set the policy \"DisableTaskMgr\" (5 times in this run)\r\n");
    // A new run writes the error again, once.
    errors.record("hotkey", SystemError("cannot set the policy \"DisableTaskMgr\"", 5));
    errors.record("hotkey", SystemError("cannot set the policy \"DisableTaskMgr\"", 5));
    EXPECT_THAT(log(), EndsWith("(5 times in this run)\r\n[hotkey] Win32 error 5: cannot set the policy "
                                "\"DisableTaskMgr\"\r\n"));
}

TEST_F(DroppedErrorLogTest, PastItsCapTheLogIsSetAsideReplacingTheOlderOneAndStartsAnew) {
    machine.files.makeDirectories("C:\\Program Files\\Umbrix");
    // Distinct errors, each one line of the same size.
    auto message = [](std::size_t i) {
        char number[8];
        std::snprintf(number, sizeof number, "%06zu", i);
        return std::string(number) + std::string(194, 'm');
    };
    const std::size_t lineSize = DroppedErrorLog::formatLine("hotkey", message(0), 0).size();
    const std::size_t linesPerFile = kDroppedErrorLogCap / lineSize;

    // Three logs' worth: the log is set aside twice, and the second time replaces the first.
    for (std::size_t i = 0; i < 3 * linesPerFile; ++i) {
        errors.record("hotkey", std::runtime_error(message(i)));
        ASSERT_LE(machine.files.fileSize(logPath()).value_or(0), kDroppedErrorLogCap) << "after line " << i;
    }
    const std::string current = log(), older = olderLog();
    EXPECT_EQ(current.size(), linesPerFile * lineSize);
    EXPECT_EQ(older.size(), linesPerFile * lineSize);
    // Whole lines only, and the older file holds the later of the lines set aside.
    EXPECT_EQ(older.rfind("[hotkey] " + message(linesPerFile), 0), 0u);
    EXPECT_THAT(older, EndsWith("\r\n"));
    EXPECT_EQ(machine.files.filesIn("C:\\Program Files\\Umbrix"),
              (std::set<std::string>{"Umbrix.log", "Umbrix.log.1"}));
}

TEST_F(DroppedErrorLogTest, ALogThatCannotBeWrittenCostsNothingAndNeverGrowsPastItsCap) {
    // No folder to write in: nothing thrown, the debugger still has the line.
    machine.system.exePath = "D:\\Gone\\Umbrix.exe";
    errors.record("hotkey", std::runtime_error("first"));
    EXPECT_EQ(machine.system.debugOutput.size(), 1u);
    EXPECT_FALSE(machine.files.fileExists(logPath()));
    machine.system.exePath = "C:\\Program Files\\Umbrix\\Umbrix.exe";

    // A full log that another program holds open can be neither set aside nor added to.
    const std::string full(kDroppedErrorLogCap, 'x');
    machine.files.putFile(logPath(), full);
    machine.files.holdOpen(logPath());
    errors.record("hotkey", std::runtime_error("second"));
    machine.files.holdOpen(logPath(), false);
    EXPECT_EQ(log(), full);
    EXPECT_FALSE(machine.files.fileExists(logPath() + ".1"));

    // A refused write is not retried and not thrown.
    machine.files.putFile(logPath(), "");
    machine.files.failMutation(0);
    errors.record("hotkey", std::runtime_error("third"));
    EXPECT_EQ(machine.system.debugOutput.size(), 3u);
}

// The program as Umbrix.exe assembles it: errors it drops without a word to the user leave
// their line beside the settings.
class ProgramDroppedErrors : public DroppedErrorLogTest {
protected:
    int closeProgram() {
        machine.application.postClose();
        return machine.application.runMessageLoop();
    }
    platform::Platform ports = machine.platform();
    Application application{ports, machine.application};
};

TEST_F(ProgramDroppedErrors, ASettingsFileThatCannotBeReplacedAtTheCloseLeavesItsLine) {
    machine.files.makeDirectories(settings::settingsFilePathFor(machine.system.exePath));  // QZ.ini is a folder
    ASSERT_EQ(application.start(), StartOutcome::Running);
    EXPECT_EQ(closeProgram(), 0);

    EXPECT_TRUE(application.terminated());
    EXPECT_TRUE(machine.dialogs.messageBoxes.empty()) << "the close tells the user nothing";
    EXPECT_EQ(log(),
              "[save the settings at close] Win32 error 5: Unable to write to "
              "C:\\Program Files\\Umbrix\\QZ.ini\r\n");
    EXPECT_EQ(machine.system.debugOutput, std::vector<std::string>{log()});
}

TEST_F(ProgramDroppedErrors, ARefusedRunValueLeavesItsLine) {
    machine.registry.administrator = true;
    machine.registry.createKey(platform::RegistryRoot::LocalMachine,
                               "Software\\Microsoft\\Windows\\CurrentVersion\\Run");
    machine.registry.administrator = false;
    // Without administrator rights the machine's Run value cannot be written, and here the
    // user's own Run key is locked too.
    machine.registry.lockKey(platform::RegistryRoot::CurrentUser, "Software\\Microsoft\\Windows\\CurrentVersion\\Run");
    ASSERT_EQ(application.start(), StartOutcome::Running);
    machine.application.menuChoices.push_back(static_cast<std::uint32_t>(TrayCommand::StartWithWindows));
    machine.tray.click(1, 0x0205);

    EXPECT_EQ(application.errors().discardedCount(), 1);
    EXPECT_THAT(log(), HasSubstr("[tray menu] Win32 error 5: cannot write the Run value \"Umbrix\"\r\n"));
}

TEST_F(ProgramDroppedErrors, AnExtraThatFailsAtEveryHideLeavesOneLineAndItsCountNotADiaryOfHides) {
    constexpr std::uint32_t kCtrl = platform::hotkey_modifiers::kControl, kSpace = 0x20, kBackspace = 0x08;
    // A standard user's Ctrl+Alt+Del policy: the key cannot be written.
    const char* policies = "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\System";
    machine.registry.createKey(platform::RegistryRoot::CurrentUser, policies);
    machine.registry.lockKey(platform::RegistryRoot::CurrentUser, policies);
    ASSERT_EQ(application.start(), StartOutcome::Running);
    application.program()->options().disableCtrlAltDel = true;
    const platform::ProcessId mail = machine.processes.start("C:\\Program Files\\Mail\\mail.exe");
    const platform::WindowId inbox = machine.windows.open({"Inbox - Mail", mail});
    std::string afterFirstRound;
    for (int round = 0; round < 3; ++round) {
        machine.clock.now.minute = 10 + round;
        machine.hotkeys.press(kCtrl, kSpace);
        ASSERT_FALSE(machine.windows.isWindowVisible(inbox));
        machine.hotkeys.press(kCtrl, kBackspace);
        ASSERT_TRUE(machine.windows.isWindowVisible(inbox));
        if (round == 0) afterFirstRound = log();
    }
    const int dropped = application.errors().discardedCount();
    ASSERT_GE(dropped, 3) << "each hide drops the refused policy write";
    // The refusal is written once for each step it ends (the extras after the hide, and the
    // show steps of the unhide, which carry on without it), and the later rounds add nothing.
    const std::string during = log();
    EXPECT_THAT(during, HasSubstr("[hotkey] Win32 error 5: "));
    EXPECT_EQ(during, afterFirstRound) << "a later hide added a line";
    const auto lines = std::count(during.begin(), during.end(), '\n');

    EXPECT_EQ(closeProgram(), 0);
    const std::string after = log();
    // Each line once more at the end, with how often its error came; together, every drop.
    ASSERT_EQ(std::count(after.begin(), after.end(), '\n'), 2 * lines) << after;
    int counted = 0;
    for (std::size_t at = after.find(" times in this run)"); at != std::string::npos;
         at = after.find(" times in this run)", at + 1)) {
        const std::size_t open = after.rfind('(', at);
        counted += std::stoi(after.substr(open + 1, at - open - 1));
    }
    EXPECT_EQ(counted, dropped) << after;
    EXPECT_EQ(after.find("2024"), std::string::npos) << "no line tells when";
    EXPECT_EQ(after.find(":1"), std::string::npos) << after;
}

}  // namespace
}  // namespace umbrix::app
