#pragma once
// Lower case for the ASCII letters alone, whatever the locale: for names that are ASCII by
// definition (address schemes and hosts, markup), never for the user's text.
#include <cstddef>
#include <string>
#include <string_view>

namespace umbrix::text {

inline char asciiLowercase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string asciiLowercase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = asciiLowercase(c);
    return lower;
}

inline bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiLowercase(a[i]) != asciiLowercase(b[i])) return false;
    return true;
}

}  // namespace umbrix::text
