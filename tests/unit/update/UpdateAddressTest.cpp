#include <gtest/gtest.h>

#include "update/UpdateAddress.hpp"

namespace umbrix::update {
namespace {

TEST(UpdateAddress, HttpsAnywherePlainHttpOnlyToThisMachine) {
    struct Case {
        const char* url;
        bool trusted;
    };
    const Case cases[] = {
        {"https://updates.umbrix.example/downloads/updates/QZ/versionchk.cfg", true},
        {"HTTPS://Updates.Umbrix.Example/setup.exe", true},
        {"https://updates.umbrix.example:8443/setup.exe", true},
        {"http://127.0.0.1/setup.exe", true},
        {"http://127.0.0.1:49152/downloads/updates/QZ/versionchk.cfg", true},
        {"http://127.45.6.7/setup.exe", true},
        {"http://localhost/setup.exe", true},
        {"http://[::1]:8080/setup.exe", true},
        {"http://updates.umbrix.example/setup.exe", false},
        {"http://127.0.0.1.attacker.example/setup.exe", false},
        {"http://127.0.0.1@attacker.example/setup.exe", false},
        {"http://localhost.attacker.example/", false},
        {"http://128.0.0.1/setup.exe", false},
        {"http://127.0.0/setup.exe", false},
        {"http://127.0.0.1234/setup.exe", false},
        {"https:///setup.exe", false},
        {"ftp://updates.umbrix.example/setup.exe", false},
        {"file:///C:/setup.exe", false},
        {"C:\\ProgramData\\QZ\\setup.exe", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isTrustedUpdateAddress(c.url), c.trusted) << c.url;
}

}  // namespace
}  // namespace umbrix::update
