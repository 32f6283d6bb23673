#pragma once
// The text of a Windows profile (INI) file, read and edited the way GetPrivateProfileStringW and
// WritePrivateProfileStringW treat it. Pure: text in, text out, no I/O.
//
// Reading rules:
// - Lines end at CR LF, LF or a lone CR. Blanks (tab, LF, VT, FF, CR, space and the DOS end-of-file
//   mark ^Z) around a line are ignored, and blank lines are skipped.
// - "[name]" starts a section; the name runs to the last "]" of the line and is trimmed. A line
//   that starts with "[" but has no "]" is an ordinary line.
// - Any other line is an entry: the name is the text before the first "=", trimmed; the value is
//   the text after it, trimmed. A line without "=" is an entry without a value (it reads as
//   missing). Comment lines (";...") are entries whose name starts with ";", so no key matches them.
// - Lines before the first section belong to no section.
// - Only the first section of a name is searched, and in it the first entry of the key's name.
// - A value enclosed in one pair of matching single or double quotes loses them; at most
//   kMaxProfileValueLength UTF-16 units are returned.
//
// Editing keeps every other line byte for byte: a present key gets its value replaced in place; a
// missing key is added after the last non-blank line of its section (so blank lines that separate
// sections stay where they are); a missing section is added at the end of the text. New lines use
// the text's own line ending (CR LF when it has none). Keys are never deleted.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace umbrix::settings {

// The longest value a read returns, in UTF-16 units: a 2048-unit buffer with its terminating zero.
inline constexpr std::size_t kMaxProfileValueLength = 2047;

// The form that two section or key names share when they are the same name (case-insensitively).
// The program's is the locale's upper case (common/TextCompare.hpp).
using NameKey = std::function<std::string(std::string_view)>;

// `text` without the blanks around it that reading ignores: tab to CR, space and ^Z.
std::string_view trimProfileBlanks(std::string_view text);

// Upper case for ASCII letters only: for tests and fuzzing.
std::string asciiNameKey(std::string_view name);
bool asciiNamesEqual(std::string_view a, std::string_view b);

// A profile text split into lines once, for many reads and a batch of edits: each edit gives the
// text that writeProfileValue would give for the text before it.
class ProfileDocument {
public:
    ProfileDocument(std::string_view text, NameKey nameKey);

    // The value of `key` in `section`, quotes removed and length limited; nullopt when the
    // section, the key or its "=" is missing.
    std::optional<std::string> read(std::string_view section, std::string_view key) const;
    // Sets `key` in `section` to `value`. Line breaks and NUL characters in `value` are written as
    // spaces so that a value can never add lines to the file. Throws std::invalid_argument for a
    // section or key name that the file could not hold (empty, surrounded by blanks, with a line
    // break, a key with "=" or starting with "[" or ";").
    void write(std::string_view section, std::string_view key, std::string_view value);

    std::string text() const;

    enum class LineKind { Blank, Section, Entry };
    struct Line {
        std::string content;  // without its line break
        std::string ending;  // "\r\n", "\n", "\r", or nothing for a last line without one
        LineKind kind = LineKind::Blank;
        std::string nameKey;  // of the section or entry name
        std::optional<std::size_t> equalsSign;  // entries: offset of the first "=" in `content`
        std::string_view value() const;  // entries with "=": the value, trimmed
    };

private:
    Line makeLine(std::string content, std::string ending) const;
    std::optional<std::size_t> findSection(const std::string& sectionKey) const;
    std::string newline() const;

    NameKey nameKey_;
    std::vector<Line> lines_;
};

std::optional<std::string> readProfileValue(std::string_view text, std::string_view section, std::string_view key,
                                            const NameKey& nameKey);
std::string writeProfileValue(std::string_view text, std::string_view section, std::string_view key,
                              std::string_view value, const NameKey& nameKey);

}  // namespace umbrix::settings
