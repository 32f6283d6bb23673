#include "settings/SettingsFile.hpp"

#include "common/AtomicFile.hpp"
#include "common/BesideExecutable.hpp"
#include "settings/ProfileEncoding.hpp"
#include "settings/ProfileText.hpp"
#include "settings/ProfileValue.hpp"
#include "settings/SettingsWriteError.hpp"

namespace umbrix::settings {

std::string settingsFilePathFor(std::string_view executablePath) {
    return fileBesideExecutable(executablePath, kSettingsFileName);
}

SettingsFile::SettingsFile(platform::FilePort& files, platform::TextPort& text, std::string path)
    : files_(files), text_(text), path_(std::move(path)) {}

SettingsFile SettingsFile::besideExecutable(const platform::Platform& platform) {
    return SettingsFile(platform.files, platform.text, settingsFilePathFor(platform.system.executablePath()));
}

std::optional<std::string> SettingsFile::readValue(std::string_view section, std::string_view key) {
    std::optional<std::string> bytes = files_.readFile(path_);
    if (!bytes) return std::nullopt;
    return document(*bytes).read(section, key);
}

const ProfileFileText& SettingsFile::decoded(const std::string& bytes) {
    if (decodedBytes_ != bytes) {
        decodedText_ = decodeProfileFile(bytes, text_);
        decodedBytes_ = bytes;
        document_.reset();
    }
    return decodedText_;
}

const ProfileDocument& SettingsFile::document(const std::string& bytes) {
    const ProfileFileText& file = decoded(bytes);
    if (!document_) document_.emplace(file.text, nameKey());
    return *document_;
}

// Bound to the text port itself, not to this object: a copied SettingsFile keeps a document that
// still works.
NameKey SettingsFile::nameKey() {
    return [&text = text_](std::string_view name) { return text.upperCase(name); };
}

std::string SettingsFile::readString(std::string_view section, std::string_view key, std::string_view defaultValue) {
    std::optional<std::string> value = readValue(section, key);
    return value ? *value : std::string(defaultValue);
}

std::int32_t SettingsFile::readInteger(std::string_view section, std::string_view key, std::int32_t defaultValue) {
    return decodeProfileInteger(readValue(section, key), defaultValue);
}

bool SettingsFile::readBool(std::string_view section, std::string_view key, bool defaultValue) {
    return decodeProfileBool(readValue(section, key), defaultValue);
}

// A folder in the file's place is no file that holds the user's choices: it reads as missing.
bool SettingsFile::unreadable() { return files_.readFile(path_).failed() && files_.fileExists(path_); }

void SettingsFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    const SettingsValue one{section, key, std::string(value)};
    writeValues(std::span(&one, 1));
}

void SettingsFile::writeValues(std::span<const SettingsValue> values) {
    const platform::FileContents bytes = files_.readFile(path_);
    // A file that is there but cannot be read whole (locked, no permission, a read that fails
    // part-way, far too large) must not be replaced by a file holding only these keys.
    if (bytes.failed() && files_.fileExists(path_)) throw SettingsWriteError(path_, bytes.error);
    const std::string& read = bytes ? *bytes : std::string();
    ProfileDocument edited = document(read);
    for (const SettingsValue& entry : values) edited.write(entry.section, entry.key, entry.value);
    const std::string changed = edited.text();
    const ProfileFileText& file = decoded(read);
    if (bytes && changed == file.text) return;
    platform::IoResult result = writeFileAtomically(files_, path_, encodeProfileFile(changed, file.encoding, text_));
    if (!result) throw SettingsWriteError(path_, result.error);
}

void SettingsFile::writeInteger(std::string_view section, std::string_view key, std::int32_t value) {
    writeString(section, key, encodeProfileInteger(value));
}

void SettingsFile::writeBool(std::string_view section, std::string_view key, bool value) {
    writeString(section, key, encodeProfileBool(value));
}

}  // namespace umbrix::settings
