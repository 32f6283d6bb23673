#pragma once
// A standard user's Windows under Wine. Wine runs every program with the rights of an
// administrator and leaves the local machine's Run key open to all; a standard user on Windows
// has neither. These two commands put both back as Windows has them.
#include <string>
#include <vector>

namespace wintool {

// The local machine's Run key gets the permissions Windows gives it: full control for SYSTEM and
// the Administrators group, reading for Users. Exit code 0, or 1 when Wine refused.
int restrictMachineRunKey();

// Starts `commandLine` with this process's token restricted as Windows restricts a standard
// user's (and an administrator's without elevation): the Administrators group counts only to
// deny. Waits for the program and returns its exit code; 1 when it could not be started.
int runAsStandardUser(const std::wstring& commandLine);

}  // namespace wintool
