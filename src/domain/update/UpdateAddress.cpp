#include "update/UpdateAddress.hpp"

#include <cctype>
#include <string>

#include "text/AsciiCase.hpp"

namespace umbrix::update {

namespace {

// The host of what follows "scheme://": up to the port, path, query or fragment; a bracketed
// IPv6 literal whole. Empty when the authority names none, or carries user information (which
// could make "http://127.0.0.1@elsewhere/" look local).
std::string_view hostOf(std::string_view rest) {
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos) return {};
    if (authority.starts_with('[')) {
        const auto close = authority.find(']');
        return close == std::string_view::npos ? std::string_view{} : authority.substr(0, close + 1);
    }
    return authority.substr(0, authority.find(':'));
}

bool isLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "[::1]") return true;
    // 127.0.0.0/8 written as four decimal numbers.
    if (!host.starts_with("127.")) return false;
    int dots = 0;
    int digits = 0;
    for (char c : host) {
        if (c == '.') {
            if (digits == 0) return false;
            ++dots;
            digits = 0;
        } else if (std::isdigit(static_cast<unsigned char>(c)) && digits < 3) {
            ++digits;
        } else {
            return false;
        }
    }
    return dots == 3 && digits > 0;
}

}  // namespace

bool isTrustedUpdateAddress(std::string_view url) {
    const std::string lower = text::asciiLowercase(url);
    if (lower.starts_with("https://")) return !hostOf(std::string_view(lower).substr(8)).empty();
    if (lower.starts_with("http://")) return isLoopbackHost(std::string(hostOf(std::string_view(lower).substr(7))));
    return false;
}

}  // namespace umbrix::update
