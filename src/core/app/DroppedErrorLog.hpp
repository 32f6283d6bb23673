#pragma once
// The log of the errors the program drops ("Umbrix.log" beside the settings), so that a user's
// report that something did not work has something to go on: the operation an error ended and
// the Win32 error code. The same line goes to the debugger output.
// A privacy tool's log must not become a record of its use: an error that comes back (an extra
// that fails at every hide) is written once per run, with how often it came at the run's end,
// and no line carries a time. What goes in is the program's own text only: the operation's
// name, the error's message (which names no window, no typed text, no password) and numbers.
// The log is the last resort: a failure to write it is swallowed here.
#include <cstdint>
#include <exception>
#include <map>
#include <string>
#include <string_view>

#include "platform/FilePort.hpp"
#include "platform/SystemPort.hpp"

namespace umbrix::app {

inline constexpr std::string_view kDroppedErrorLogName = "Umbrix.log";
// Past this size the log becomes "Umbrix.log.1" (replacing the one before) and starts anew, so
// the two together never hold much more than twice this.
inline constexpr std::uint64_t kDroppedErrorLogCap = 64 * 1024;

class DroppedErrorLog {
public:
    DroppedErrorLog(platform::FilePort& files, platform::SystemPort& system);
    DroppedErrorLog(const DroppedErrorLog&) = delete;
    DroppedErrorLog& operator=(const DroppedErrorLog&) = delete;

    // Writes the line of a dropped error the first time it comes in this run and counts it
    // after that. Throws no std::exception (what is not one, such as the sim's crash, is the
    // program's death and goes on).
    void record(std::string_view place, const std::exception& error);

    // The run ends: each error that came more than once gets a line with its count.
    void endRun();

    // "[place] Win32 error 5: message" and CR LF; without a Win32 code the "Win32 error" part
    // is left out. Control characters in the message become blanks and a long message is cut,
    // so that one error is always one line.
    static std::string formatLine(std::string_view place, std::string_view message, std::uint32_t code);

private:
    void write(const std::string& line);
    void append(const std::string& line);

    // Distinct errors of this run past which new ones are written but no longer counted.
    static constexpr std::size_t kCountedErrorsLimit = 256;

    platform::FilePort& files_;
    platform::SystemPort& system_;
    std::map<std::string, int> timesThisRun_;  // by line, in the order of the map
};

}  // namespace umbrix::app
