#include "StandardUser.hpp"

#include <windows.h>
#include <sddl.h>

#include <cstdio>

namespace wintool {

int restrictMachineRunKey() {
    // Protected (no inherited entries); each entry also reaches the subkeys (CI).
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P(A;CI;KA;;;SY)(A;CI;KA;;;BA)(A;CI;KR;;;BU)",
                                                              SDDL_REVISION_1, &descriptor, nullptr)) {
        std::fprintf(stderr, "the security descriptor is refused: %lu\n", GetLastError());
        return 1;
    }
    HKEY key = nullptr;
    LONG status = RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows\\CurrentVersion\\Run", 0,
                                WRITE_DAC | READ_CONTROL, &key);
    if (status == ERROR_SUCCESS) {
        status = RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor);
        RegCloseKey(key);
    }
    LocalFree(descriptor);
    if (status != ERROR_SUCCESS) std::fprintf(stderr, "the Run key keeps its permissions: %ld\n", status);
    return status == ERROR_SUCCESS ? 0 : 1;
}

int runAsStandardUser(const std::wstring& commandLine) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ALL_ACCESS, &token)) return 1;
    BYTE administrators[SECURITY_MAX_SID_SIZE];
    DWORD size = sizeof administrators;
    HANDLE restricted = nullptr;
    SID_AND_ATTRIBUTES denyOnly{administrators, 0};
    const bool made = CreateWellKnownSid(WinBuiltinAdministratorsSid, nullptr, administrators, &size) &&
                      CreateRestrictedToken(token, 0, 1, &denyOnly, 0, nullptr, 0, nullptr, &restricted);
    CloseHandle(token);
    if (!made) {
        std::fprintf(stderr, "no restricted token: %lu\n", GetLastError());
        return 1;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring line = commandLine;  // CreateProcess may write into it
    const BOOL started = CreateProcessAsUserW(restricted, nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                              nullptr, &startup, &process);
    CloseHandle(restricted);
    if (!started) {
        std::fprintf(stderr, "cannot start %ls: %lu\n", commandLine.c_str(), GetLastError());
        return 1;
    }
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

}  // namespace wintool
