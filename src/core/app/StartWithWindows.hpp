#pragma once
// "Start with &Windows": the Run value "Umbrix" that has Windows start this executable at the
// user's logon. The machine-wide Run key is tried first; where it cannot be written (a standard
// user), the user's own Run key takes the value, which needs no rights. The value holds the
// path in double quotes, so that a path with blanks can never start another program named by
// its first part ("C:\Program.exe"). Whether the program starts with Windows is read from the
// registry each time it is asked, never remembered.
#include <string>
#include <string_view>

#include "platform/RegistryPort.hpp"
#include "platform/SystemPort.hpp"
#include "platform/TextPort.hpp"

namespace umbrix::app {

inline constexpr std::string_view kRunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
inline constexpr std::string_view kRunValueName = "Umbrix";

class StartWithWindows {
public:
    StartWithWindows(platform::RegistryPort& registry, platform::SystemPort& system, platform::TextPort& text);

    // A Run value "Umbrix", machine-wide or the user's, names this executable (quoted, or
    // unquoted as older versions wrote it).
    bool isOn();

    // Writes the quoted path, machine-wide where allowed, otherwise for the user. Throws
    // SystemError when neither key takes it.
    void turnOn();

    // Removes the value from both keys. Throws SystemError when a value that is there cannot be
    // removed (the machine-wide one, for a standard user); the other key is cleared all the same.
    void turnOff();

    // The executable named by a Run value: the quoted part, or the whole text without quotes.
    static std::string commandPath(std::string_view runValue);
    static std::string quoted(std::string_view path) { return "\"" + std::string(path) + "\""; }

private:
    bool namesThisExecutable(platform::RegistryRoot root);

    platform::RegistryPort& registry_;
    platform::SystemPort& system_;
    platform::TextPort& text_;
};

}  // namespace umbrix::app
