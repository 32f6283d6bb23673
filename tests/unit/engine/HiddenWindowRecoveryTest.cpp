// The on-disk record of hidden windows: what a run leaves behind, and what the next run takes
// back after the first ended without showing them.
#include <gmock/gmock.h>

#include "EngineFixture.hpp"
#include "common/BesideExecutable.hpp"
#include "common/SystemError.hpp"
#include "engine/HandleText.hpp"
#include "engine/HiddenWindowRecovery.hpp"

namespace umbrix::engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class HiddenWindowRecoveryTest : public EngineFixture {
protected:
    const std::string kPath = fileBesideExecutable(machine.system.exePath, kHiddenWindowRecordName);
    HiddenWindowRecovery recovery{machine.files, machine.windows, machine.processes, machine.clock, kPath};
    ProcessId mail = app("C:\\Mail\\mail.exe");
    WindowId inbox = open(mail, "Inbox - Secret project");
    WindowId draft = open(mail, "Draft to the lawyer");

    void hideAll() {
        engine.inventory().refreshInventory();
        engine.actions().hideAllWindows();
        ASSERT_EQ(state.hiddenWindows.entries().size(), 2u);
    }
    std::string recordText() { return machine.files.readFile(kPath).value_or("(none)"); }
};

TEST_F(HiddenWindowRecoveryTest, AKilledRunsWindowsComeBackIntoTheListOfTheNextRun) {
    hideAll();
    ASSERT_TRUE(recovery.record(state.hiddenWindows));
    // The record names windows by handle and process only: no title reaches the disk.
    EXPECT_THAT(recordText(), Not(HasSubstr("Secret")));
    EXPECT_THAT(recordText(), HasSubstr(text(inbox) + " " + std::to_string(mail.value)));

    // The next run starts with an empty list and takes both windows back, with their titles.
    HiddenWindowList nextRun;
    EXPECT_EQ(recovery.adoptLeftovers(nextRun), 2);
    std::vector<std::string> titles;
    for (const auto& entry : nextRun.entries()) titles.push_back(entry.title);
    EXPECT_THAT(titles, ::testing::UnorderedElementsAre("Inbox - Secret project", "Draft to the lawyer"));
    for (const auto& entry : nextRun.entries()) EXPECT_FALSE(hideTimeText(machine.clock, entry.time).empty());
    EXPECT_FALSE(isVisible(inbox)) << "taking them back shows nothing: the unhide does";
}

// A record that is there but cannot be read whole is not taken for an empty one: the failure
// goes to the caller, and the record stays for a start that can read it.
TEST_F(HiddenWindowRecoveryTest, ARecordThatCannotBeReadWholeIsAFailureNotAnEmptyRecord) {
    hideAll();
    ASSERT_TRUE(recovery.record(state.hiddenWindows));
    const std::string written = recordText();
    HiddenWindowList nextRun;
    machine.files.failNextRead(kPath);
    EXPECT_THROW(recovery.adoptLeftovers(nextRun), umbrix::SystemError);
    machine.files.failNextRead(kPath);
    EXPECT_THROW(recovery.holdLeftovers(), umbrix::SystemError);
    EXPECT_EQ(recordText(), written);
    EXPECT_EQ(recovery.adoptLeftovers(nextRun), 2) << "read whole, it gives its windows back";
}

TEST_F(HiddenWindowRecoveryTest, OnlyWindowsStillHiddenByTheSameProcessAreTakenBack) {
    hideAll();
    ASSERT_TRUE(recovery.record(state.hiddenWindows));
    machine.windows.destroy(inbox);  // closed meanwhile
    machine.windows.setVisible(draft, true);  // shown by its application
    HiddenWindowList nextRun;
    EXPECT_EQ(recovery.adoptLeftovers(nextRun), 0);

    // A handle now naming another process's window is not ours to show.
    const ProcessId other = app("C:\\Other\\other.exe");
    const WindowId reused = open({"Someone else's", other, false});
    machine.files.putFile(kPath, "Umbrix hidden windows 1\n" + text(reused) + " " + std::to_string(mail.value) + "\n");
    EXPECT_EQ(recovery.adoptLeftovers(nextRun), 0);
    EXPECT_TRUE(nextRun.entries().empty());
}

// Windows reuses process ids: after a restart, or once the recorded program has ended, the
// same id may name another process, even one with a hidden window under the recorded handle.
TEST_F(HiddenWindowRecoveryTest, AProcessIdReusedByAnotherProcessIsNotTakenForTheRecordedOne) {
    hideAll();
    ASSERT_TRUE(recovery.record(state.hiddenWindows));
    const std::uint64_t mailStart = *machine.processes.processStartTime(mail);
    machine.windows.destroy(inbox);
    machine.windows.destroy(draft);
    machine.processes.end(mail);
    const ProcessId successor = machine.processes.startReusingId(mail, "C:\\Tools\\helper.exe");
    const WindowId helperWindow = open({"Helper", successor, false});
    const std::uint64_t successorStart = *machine.processes.processStartTime(successor);

    struct Case {
        std::string startTime;
        int adopted;
    } cases[] = {
        {" " + std::to_string(mailStart), 0},  // the recorded process, long gone
        {" " + std::to_string(successorStart), 1},  // the same process after all
        {" -", 1},  // no start time could be read
        {"", 1},  // a record written without start times
    };
    for (const Case& c : cases) {
        machine.files.putFile(kPath, "Umbrix hidden windows 1\n" + text(helperWindow) + " " +
                                         std::to_string(mail.value) + c.startTime + "\n");
        HiddenWindowList nextRun;
        EXPECT_EQ(recovery.adoptLeftovers(nextRun), c.adopted) << c.startTime;
    }
}

TEST_F(HiddenWindowRecoveryTest, AForeignOrDamagedRecordAddsNothingAndAWindowIsNotListedTwice) {
    hideAll();
    const std::string mailId = std::to_string(mail.value);
    for (const std::string& bytes :
         std::vector<std::string>{"", "garbage", "Umbrix hidden windows 1\nnot a line\n12 x\n",
                                  "Umbrix hidden windows 1\n" + text(inbox) + " " + mailId + " soon\n",
                                  "Umbrix hidden windows 1\n" + text(inbox) + " " + mailId + " 12 34\n"}) {
        machine.files.putFile(kPath, bytes);
        HiddenWindowList nextRun;
        EXPECT_EQ(recovery.adoptLeftovers(nextRun), 0) << bytes;
    }
    ASSERT_TRUE(recovery.record(state.hiddenWindows));
    EXPECT_EQ(recovery.adoptLeftovers(state.hiddenWindows), 0) << "both are listed already";
}

// Every form a record has had reads its windows: the lines added since (places, hide times,
// the active window, the guard) are skipped by a reader that does not know them, and a last
// line that lost its line end still counts.
TEST_F(HiddenWindowRecoveryTest, RecordsOfEveryFormGiveTheirWindowsBack) {
    hideAll();
    const std::string header = "Umbrix hidden windows 1\n";
    const std::string inboxLine = text(inbox) + " " + std::to_string(mail.value);
    const std::string draftLine = text(draft) + " " + std::to_string(mail.value) + " -";
    struct Case {
        const char* form;
        std::string bytes;
        int adopted;
    } cases[] = {
        {"the first version, without start times", header + inboxLine + "\n", 1},
        {"the last line without its line end", header + inboxLine + "\n" + draftLine, 2},
        {"the only line without its line end", header + inboxLine, 1},
        {"line ends turned into CR LF", "Umbrix hidden windows 1\n" + inboxLine + "\r\n" + draftLine + "\r\n", 2},
        {"with every line of now",
         header + inboxLine + "\n" + draftLine + "\nplace " + text(inbox) + " 0\ntime " + text(inbox) +
             " 09/03/2024 14:05:07\nactive " + text(draft) + "\nguarded\n",
         2},
        {"lines of a later version", header + "colour " + text(inbox) + " blue\n" + inboxLine + "\nsealed\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        machine.files.putFile(kPath, c.bytes);
        HiddenWindowList nextRun;
        EXPECT_EQ(recovery.adoptLeftovers(nextRun), c.adopted);
    }
    // The lines added since are none the first reader could take for a window's.
    const std::string now = formatHiddenWindowRecord(HiddenWindowRecord{
        {RecordedWindow{inbox, mail, 5, 0, "09/03/2024 14:05:07"}}, draft, /*hiddenUnderPassword=*/true});
    std::size_t windowLines = 0;
    for (std::size_t start = now.find('\n') + 1; start < now.size(); start = now.find('\n', start) + 1)
        windowLines += windowFromHandleText(now.substr(start, now.find(' ', start) - start)) ? 1 : 0;
    EXPECT_EQ(windowLines, 1u) << now;
}

TEST_F(HiddenWindowRecoveryTest, TheRecordKeepsEachHideTimeAndWhetherThePasswordGuardedThem) {
    hideAll();
    std::vector<std::string> hiddenAt;
    for (const auto& entry : state.hiddenWindows.entries()) hiddenAt.push_back(hideTimeText(machine.clock, entry.time));
    bool guards = true;
    recovery.setPasswordGuard([&] { return guards; });
    ASSERT_TRUE(recovery.record(state.hiddenWindows));
    // On disk the time is the text the list showed.
    EXPECT_THAT(recordText(), HasSubstr("\ntime " + text(inbox) + " 09/03/2024 14:05:07\n"));
    machine.clock.now.hour += 2;  // the next run starts later

    HiddenWindowList nextRun;
    ASSERT_EQ(recovery.adoptLeftovers(nextRun), 2);
    EXPECT_TRUE(recovery.adoptedUnderPassword());
    std::vector<std::string> shownAt;
    for (const auto& entry : nextRun.entries()) shownAt.push_back(hideTimeText(machine.clock, entry.time));
    EXPECT_EQ(shownAt, hiddenAt);

    guards = false;
    ASSERT_TRUE(recovery.record(state.hiddenWindows));
    HiddenWindowList unguarded;
    ASSERT_EQ(recovery.adoptLeftovers(unguarded), 2);
    EXPECT_FALSE(recovery.adoptedUnderPassword());

    // A run that holds an earlier run's windows for a later start keeps their guard, even
    // while nothing guards its own.
    guards = true;
    ASSERT_TRUE(recovery.record(state.hiddenWindows));
    HiddenWindowRecovery holding{machine.files, machine.windows, machine.processes, machine.clock, kPath};
    holding.holdLeftovers();
    ASSERT_TRUE(holding.record(HiddenWindowList{}));
    HiddenWindowList later;
    ASSERT_EQ(recovery.adoptLeftovers(later), 2);
    EXPECT_TRUE(recovery.adoptedUnderPassword());
}

TEST_F(HiddenWindowRecoveryTest, TheRecordGoesOnceNoWindowIsHiddenAnyMore) {
    hideAll();
    ASSERT_TRUE(recovery.record(state.hiddenWindows));
    engine.hiddenWindows().restoreWindows();
    ASSERT_TRUE(recovery.record(state.hiddenWindows));
    EXPECT_FALSE(machine.files.fileExists(kPath));
    EXPECT_TRUE(recovery.record(state.hiddenWindows)) << "nothing to delete is no failure";
}

TEST_F(HiddenWindowRecoveryTest, AFailedWriteIsReportedAndLeavesTheEarlierRecord) {
    hideAll();
    ASSERT_TRUE(recovery.record(state.hiddenWindows));
    const std::string before = recordText();
    machine.files.failMutation(0);
    EXPECT_FALSE(recovery.record(state.hiddenWindows));
    EXPECT_EQ(recordText(), before);
}

}  // namespace
}  // namespace umbrix::engine::testing
