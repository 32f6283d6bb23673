#pragma once
// The settings file "QZ.ini" beside the executable. Nothing is cached: every read reads the file,
// and every write has replaced the file on disk, whole, before it returns.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/Platform.hpp"
#include "settings/ProfileEncoding.hpp"
#include "settings/ProfileText.hpp"

namespace umbrix::settings {

inline constexpr std::string_view kSettingsFileName = "QZ.ini";

// The folder of the executable's full path, with its trailing separator, followed by "QZ.ini".
std::string settingsFilePathFor(std::string_view executablePath);

// One key's new value, as the file stores it (integers and booleans already encoded).
struct SettingsValue {
    std::string_view section;
    std::string_view key;
    std::string value;
};

class SettingsFile {
public:
    // Binds `path`; the disk is not touched until the first read or write.
    SettingsFile(platform::FilePort& files, platform::TextPort& text, std::string path);

    // Binds the settings file beside the running executable.
    static SettingsFile besideExecutable(const platform::Platform& platform);

    const std::string& path() const { return path_; }

    // Reads give `defaultValue` for a missing file, section or key, and integers and booleans
    // also for a value that is not an integer (see ProfileValue.hpp).
    std::string readString(std::string_view section, std::string_view key, std::string_view defaultValue);
    std::int32_t readInteger(std::string_view section, std::string_view key, std::int32_t defaultValue);
    bool readBool(std::string_view section, std::string_view key, bool defaultValue);
    // The file is there but cannot be read (locked, no permission): every read gives its default.
    bool unreadable();

    // Writes throw SettingsWriteError ("Unable to write to <path>") when the system refuses the
    // new file; the previous file is then still there, whole. A value that the file already holds
    // as written is not written again.
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, std::int32_t value);
    void writeBool(std::string_view section, std::string_view key, bool value);
    // Writes every value in one replacement of the file, in order: a crash or a refusal leaves
    // the file as it was before the call or as it is after it, never in between.
    void writeValues(std::span<const SettingsValue> values);

private:
    std::optional<std::string> readValue(std::string_view section, std::string_view key);
    // The text of the bytes just read. Every read still goes to the file; only the decoding of
    // bytes that are the same as last time is not done again (a load reads some thirty keys).
    const ProfileFileText& decoded(const std::string& bytes);
    // The lines of the text just read, split once for the thirty-odd keys of a load. Names compare
    // the program's one way: upper-cased with the locale's rules (common/TextCompare.hpp).
    const ProfileDocument& document(const std::string& bytes);
    NameKey nameKey();

    platform::FilePort& files_;
    platform::TextPort& text_;
    std::string path_;
    std::optional<std::string> decodedBytes_;
    ProfileFileText decodedText_;
    std::optional<ProfileDocument> document_;
};

}  // namespace umbrix::settings
