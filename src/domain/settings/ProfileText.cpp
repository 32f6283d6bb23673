#include "settings/ProfileText.hpp"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace umbrix::settings {

namespace {

// The profile functions' idea of a blank: tab to CR, space, and ^Z (a DOS end-of-file mark).
bool isBlank(char c) { return (c >= '\t' && c <= '\r') || c == ' ' || c == '\x1A'; }

using LineKind = ProfileDocument::LineKind;

std::string_view removeEnclosingQuotes(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// The longest prefix of `value` that is at most `limit` UTF-16 units, without splitting a character.
std::string_view limitUtf16Length(std::string_view value, std::size_t limit) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        auto byte = static_cast<unsigned char>(value[i]);
        if ((byte & 0xC0) == 0x80) continue;  // continuation byte of the character counted before
        std::size_t width = byte >= 0xF0 ? 2 : 1;  // four-byte UTF-8 is a surrogate pair in UTF-16
        if (units + width > limit) return value.substr(0, i);
        units += width;
    }
    return value;
}

void requireStorableName(std::string_view name, bool isKey) {
    auto refuse = [&](const char* why) {
        throw std::invalid_argument(std::string(isKey ? "key" : "section") + " name \"" + std::string(name) + "\" " +
                                    why);
    };
    if (name.empty()) refuse("is empty");
    if (isBlank(name.front()) || isBlank(name.back())) refuse("starts or ends with a blank");
    if (name.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) refuse("holds a line break");
    if (isKey && name.find('=') != std::string_view::npos) refuse("holds \"=\"");
    if (isKey && (name.front() == '[' || name.front() == ';')) refuse("would read as a section or a comment");
}

std::string storableValue(std::string_view value) {
    std::string out(value);
    for (char& c : out) {
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    }
    return out;
}

}  // namespace

std::string_view trimProfileBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string asciiNameKey(std::string_view name) {
    std::string key(name);
    for (char& c : key) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    }
    return key;
}

bool asciiNamesEqual(std::string_view a, std::string_view b) { return asciiNameKey(a) == asciiNameKey(b); }

ProfileDocument::ProfileDocument(std::string_view text, NameKey nameKey) : nameKey_(std::move(nameKey)) {
    lines_.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t contentEnd = text.find_first_of("\r\n", begin);
        std::size_t end;
        if (contentEnd == std::string_view::npos) {
            contentEnd = end = text.size();
        } else {
            const bool crLf = text[contentEnd] == '\r' && contentEnd + 1 < text.size() && text[contentEnd + 1] == '\n';
            end = contentEnd + (crLf ? 2 : 1);
        }
        lines_.push_back(makeLine(std::string(text.substr(begin, contentEnd - begin)),
                                  std::string(text.substr(contentEnd, end - contentEnd))));
        begin = end;
    }
}

ProfileDocument::Line ProfileDocument::makeLine(std::string content, std::string ending) const {
    Line line;
    line.content = std::move(content);
    line.ending = std::move(ending);
    const std::string_view whole = line.content;
    const std::string_view trimmed = trimProfileBlanks(whole);
    if (trimmed.empty()) return line;
    if (trimmed.front() == '[') {
        const std::size_t close = trimmed.rfind(']');
        if (close != std::string_view::npos && close > 0) {
            line.kind = LineKind::Section;
            line.nameKey = nameKey_(trimProfileBlanks(trimmed.substr(1, close - 1)));
            return line;
        }
    }
    line.kind = LineKind::Entry;
    const std::size_t equals = trimmed.find('=');
    line.nameKey = nameKey_(trimProfileBlanks(trimmed.substr(0, equals)));
    if (equals != std::string_view::npos)
        line.equalsSign = static_cast<std::size_t>(trimmed.data() - whole.data()) + equals;
    return line;
}

std::string_view ProfileDocument::Line::value() const {
    if (!equalsSign) return {};
    return trimProfileBlanks(std::string_view(content).substr(*equalsSign + 1));
}

std::optional<std::size_t> ProfileDocument::findSection(const std::string& sectionKey) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == LineKind::Section && lines_[i].nameKey == sectionKey) return i;
    }
    return std::nullopt;
}

// The line ending new lines get: the text's first one, LF only if that is LF alone.
std::string ProfileDocument::newline() const {
    for (const Line& line : lines_) {
        if (!line.ending.empty()) return line.ending == "\n" ? "\n" : "\r\n";
    }
    return "\r\n";
}

std::string ProfileDocument::text() const {
    std::string out;
    for (const Line& line : lines_) out.append(line.content).append(line.ending);
    return out;
}

std::optional<std::string> ProfileDocument::read(std::string_view section, std::string_view key) const {
    const std::optional<std::size_t> header = findSection(nameKey_(trimProfileBlanks(section)));
    if (!header) return std::nullopt;
    const std::string wanted = nameKey_(trimProfileBlanks(key));
    for (std::size_t i = *header + 1; i < lines_.size() && lines_[i].kind != LineKind::Section; ++i) {
        const Line& line = lines_[i];
        if (line.kind != LineKind::Entry || line.nameKey != wanted) continue;
        if (!line.equalsSign) return std::nullopt;  // the first entry of the name decides, even without "="
        return std::string(limitUtf16Length(removeEnclosingQuotes(line.value()), kMaxProfileValueLength));
    }
    return std::nullopt;
}

void ProfileDocument::write(std::string_view section, std::string_view key, std::string_view value) {
    requireStorableName(section, false);
    requireStorableName(key, true);
    const std::string newValue = storableValue(value);
    const std::string newline = this->newline();
    const std::string newEntry = std::string(key) + "=" + newValue;

    const std::optional<std::size_t> header = findSection(nameKey_(section));
    if (!header) {
        if (!lines_.empty() && lines_.back().ending.empty()) lines_.back().ending = newline;
        lines_.push_back(makeLine("[" + std::string(section) + "]", newline));
        lines_.push_back(makeLine(newEntry, newline));
        return;
    }

    const std::string wanted = nameKey_(key);
    std::size_t lastNonBlank = *header;
    for (std::size_t i = *header + 1; i < lines_.size() && lines_[i].kind != LineKind::Section; ++i) {
        Line& line = lines_[i];
        if (line.kind == LineKind::Blank) continue;
        lastNonBlank = i;
        if (line.kind != LineKind::Entry || line.nameKey != wanted) continue;

        // Replace the value in place: keep the line's own spelling of the name, its "=" and the
        // blanks after it, and its line ending. A value that brings blanks of its own replaces
        // those blanks, so that writing it again does not add more.
        const std::string& content = line.content;
        std::size_t keepUpTo;
        std::string equals;
        if (line.equalsSign) {
            keepUpTo = *line.equalsSign + 1;
            const bool valueStartsWithBlank = !newValue.empty() && isBlank(newValue.front());
            while (!valueStartsWithBlank && keepUpTo < content.size() && isBlank(content[keepUpTo])) ++keepUpTo;
        } else {
            keepUpTo = content.size();
            while (keepUpTo > 0 && isBlank(content[keepUpTo - 1])) --keepUpTo;
            equals = "=";
        }
        line = makeLine(content.substr(0, keepUpTo) + equals + newValue, std::move(line.ending));
        return;
    }

    // A missing key goes after the section's last non-blank line.
    Line& anchor = lines_[lastNonBlank];
    if (anchor.ending.empty()) anchor.ending = newline;  // the last line of the text had no line break
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(lastNonBlank) + 1, makeLine(newEntry, newline));
}

std::optional<std::string> readProfileValue(std::string_view text, std::string_view section, std::string_view key,
                                            const NameKey& nameKey) {
    return ProfileDocument(text, nameKey).read(section, key);
}

std::string writeProfileValue(std::string_view text, std::string_view section, std::string_view key,
                              std::string_view value, const NameKey& nameKey) {
    ProfileDocument document(text, nameKey);
    document.write(section, key, value);
    return document.text();
}

}  // namespace umbrix::settings
