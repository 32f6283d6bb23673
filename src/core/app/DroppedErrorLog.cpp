#include "app/DroppedErrorLog.hpp"

#include "common/BesideExecutable.hpp"
#include "common/SystemError.hpp"

namespace umbrix::app {

namespace {

constexpr std::size_t kMessageLimit = 300;  // bytes of a message kept in its line

// Cut at a character's start, never inside a UTF-8 sequence.
std::string_view cutAtCharacter(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text;
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

std::string oneLine(std::string_view message) {
    std::string line(cutAtCharacter(message, kMessageLimit));
    for (char& c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) c = ' ';
    }
    if (line.size() < message.size()) line += "...";
    return line;
}

std::uint32_t win32CodeOf(const std::exception& error) {
    const auto* system = dynamic_cast<const SystemError*>(&error);
    return system ? system->code() : 0;
}

}  // namespace

DroppedErrorLog::DroppedErrorLog(platform::FilePort& files, platform::SystemPort& system)
    : files_(files), system_(system) {}

std::string DroppedErrorLog::formatLine(std::string_view place, std::string_view message, std::uint32_t code) {
    std::string line = "[" + oneLine(place) + "] ";
    if (code != 0) line += "Win32 error " + std::to_string(code) + ": ";
    return line + oneLine(message) + "\r\n";
}

void DroppedErrorLog::record(std::string_view place, const std::exception& error) {
    try {
        const std::string line = formatLine(place, error.what(), win32CodeOf(error));
        const auto seen = timesThisRun_.find(line);
        if (seen != timesThisRun_.end()) {
            ++seen->second;
            return;
        }
        if (timesThisRun_.size() < kCountedErrorsLimit) timesThisRun_.emplace(line, 1);
        write(line);
    } catch (const std::exception&) {
        // Nowhere left to tell: the program goes on without this line.
    }
}

void DroppedErrorLog::endRun() {
    try {
        for (const auto& [line, times] : timesThisRun_) {
            if (times < 2) continue;
            // The line without its CR LF, then the count.
            write(line.substr(0, line.size() - 2) + " (" + std::to_string(times) + " times in this run)\r\n");
        }
        timesThisRun_.clear();
    } catch (const std::exception&) {
        // As above: the counts are lost, the program ends as it would.
    }
}

void DroppedErrorLog::write(const std::string& line) {
    system_.writeDebugOutput(line);
    append(line);
}

void DroppedErrorLog::append(const std::string& line) {
    const std::string path = fileBesideExecutable(system_.executablePath(), kDroppedErrorLogName);
    const std::optional<std::uint64_t> size = files_.fileSize(path);
    if (size && *size + line.size() > kDroppedErrorLogCap) {
        // The older half goes; a log that can neither be set aside nor removed is not added to,
        // so it never grows without bound.
        if (!files_.replaceFile(path, path + ".1") && !files_.deleteFile(path)) return;
    }
    (void)files_.appendFile(path, line);
}

}  // namespace umbrix::app
