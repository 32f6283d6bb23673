#include <gtest/gtest.h>

#include "SettingsTestSupport.hpp"
#include "settings/SettingsSave.hpp"
#include "settings/SettingsWriteError.hpp"

namespace umbrix::settings {
namespace {

using testing::kSettingsPath;
using testing::SettingsMachine;

// A file from an earlier run: every key differs from what the save below writes, and a comment
// and another section that must survive.
const std::string kOldFile =
    "; kept\r\n[StartUp]\r\nAutoStart=1\r\nAction=3\r\nDecoy=C:\\old.txt\r\n\r\n[Other]\r\nX=1\r\n";

Options newSelections() {
    Options s;
    s.decoyProgram = "C:\\new.txt";
    s.action = 1;
    return s;
}

// The file a full save leaves behind when nothing cuts it.
std::string fileAfterAFullSave(const std::string& start) {
    SettingsMachine m;
    if (!start.empty()) m.machine.files.putFile(kSettingsPath, start);
    writeOptions(m.file, newSelections());
    return *m.machine.files.readFile(kSettingsPath);
}

int mutationsOfAFullSave(const std::string& start) {
    SettingsMachine m;
    if (!start.empty()) m.machine.files.putFile(kSettingsPath, start);
    writeOptions(m.file, newSelections());
    return m.machine.files.mutations();
}

enum class Cut { Failure, Crash };

// Cuts the full save at every mutation it makes, on a machine with an earlier file and on a fresh
// install: the save replaces the file once, so the settings file is always the one from before
// the save (or none), never torn, empty or holding only some of the new keys; and the next save
// repairs everything.
void expectEveryCutLeavesAWholeFile(Cut cut) {
    for (const std::string& start : {kOldFile, std::string()}) {
        const std::string saved = fileAfterAFullSave(start);
        ASSERT_NE(saved, start);
        const int steps = mutationsOfAFullSave(start);
        ASSERT_EQ(steps, 2) << "the whole save is one temporary write and one replace";

        for (int step = 0; step < steps; ++step) {
            SCOPED_TRACE(::testing::Message()
                         << "cut at mutation " << step << (start.empty() ? " on a fresh install" : ""));
            SettingsMachine m;
            if (!start.empty()) m.machine.files.putFile(kSettingsPath, start);
            if (cut == Cut::Crash)
                m.machine.files.crashAtMutation(step);
            else
                m.machine.files.failMutation(step);

            bool reported = false;
            try {
                writeOptions(m.file, newSelections());
            } catch (const sim::SimCrash&) {
                reported = cut == Cut::Crash;
            } catch (const SettingsWriteError& error) {
                reported = cut == Cut::Failure;
                EXPECT_EQ(std::string(error.what()), "Unable to write to " + kSettingsPath);
            }
            EXPECT_TRUE(reported) << "the cut reached the caller as what it was";

            const std::optional<std::string> onDisk = m.machine.files.readFile(kSettingsPath);
            if (start.empty()) {
                EXPECT_FALSE(onDisk.has_value());
            } else {
                ASSERT_TRUE(onDisk.has_value());
                EXPECT_EQ(*onDisk, start);
            }

            // The next run saves over whatever the cut left behind.
            m.machine.files.clearFaults();
            writeOptions(m.file, newSelections());
            EXPECT_EQ(m.machine.files.readFile(kSettingsPath), saved);
            EXPECT_EQ(m.machine.files.filesIn(testing::kExeFolder), std::set<std::string>{"QZ.ini"});
        }
    }
}

TEST(SettingsCrashSafety, AFullSaveFailingAtAnyStepStopsThereWithTheFileWhole) {
    expectEveryCutLeavesAWholeFile(Cut::Failure);
}

TEST(SettingsCrashSafety, AFullSaveKilledAtAnyStepLeavesTheFileWhole) { expectEveryCutLeavesAWholeFile(Cut::Crash); }

}  // namespace
}  // namespace umbrix::settings
