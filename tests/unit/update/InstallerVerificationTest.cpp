#include <gtest/gtest.h>

#include <string>

#include "update/InstallerVerification.hpp"

namespace umbrix::update {
namespace {

// A release key that accepts exactly one (message, signature) pair: the one the release signed.
class OneSignatureKey final : public ReleaseKey {
public:
    OneSignatureKey(std::string message, ReleaseSignature signature)
        : message_(std::move(message)), signature_(signature) {}
    bool signatureHolds(const std::string& message, const ReleaseSignature& signature) override {
        return message == message_ && signature == signature_;
    }

private:
    std::string message_;
    ReleaseSignature signature_;
};

InstallerDigest digestOf(const std::string& bytes) { return crypto::Sha256::of(bytes); }

TEST(InstallerVerification, StartsOnlyANewerReleaseOfTheAnnouncedSizeChecksumAndSignature) {
    const std::string installer = "MZ the installer";
    const std::string tampered = "MZ the installer!";
    Version running{7, 1, 2, 105};
    Version latest{7, 1, 3, 106};
    latest.installerSize = static_cast<std::int32_t>(installer.size());
    latest.installerUrl2 = "https://updates.umbrix.example/x86/setup_x86.exe";
    ReleaseSignature signed_{};
    signed_[0] = 1;
    ReleaseSignature otherKeys{};
    otherKeys[0] = 2;
    OneSignatureKey key(releaseSignatureMessage(latest, digestOf(installer)), signed_);

    struct Case {
        const char* name;
        Version latest;
        std::string file;
        bool keyBuiltIn;
        std::optional<InstallerRefusal> expected;
    };
    auto with = [&](auto change) {
        Version changed = latest;
        change(changed);
        return changed;
    };
    const auto hashed = with([&](Version& v) { v.integrity.sha256 = digestOf(installer); });
    const auto signedRelease = with([&](Version& v) {
        v.integrity.sha256 = digestOf(installer);
        v.integrity.signature = signed_;
    });
    const Case cases[] = {
        {"no key, no checksum: size and build decide", latest, installer, false, std::nullopt},
        {"the checksum matches", hashed, installer, false, std::nullopt},
        {"signed and checked", signedRelease, installer, true, std::nullopt},
        {"the same build", with([](Version& v) { v.build = 105; }), installer, false, InstallerRefusal::NotNewer},
        {"an older build", with([](Version& v) { v.build = 98; }), installer, true, InstallerRefusal::NotNewer},
        {"offered over plain http",
         with([](Version& v) { v.installerUrl2 = "http://mirror.umbrix.example/setup.exe"; }), installer, false,
         InstallerRefusal::InsecureAddress},
        {"plain http from this machine", with([](Version& v) { v.installerUrl2 = "http://127.0.0.1:8080/setup.exe"; }),
         installer, false, std::nullopt},
        {"larger than announced", hashed, installer + "x", false, InstallerRefusal::SizeDiffers},
        {"shorter than announced", latest, installer.substr(1), false, InstallerRefusal::SizeDiffers},
        {"one byte changed, same size", hashed, tampered.substr(1), false, InstallerRefusal::HashDiffers},
        {"the key requires a signature", hashed, installer, true, InstallerRefusal::SignatureMissing},
        {"signed with another key", with([&](Version& v) { v.integrity.signature = otherKeys; }), installer, true,
         InstallerRefusal::SignatureInvalid},
        {"a signature over another file of the same size", with([&](Version& v) { v.integrity.signature = signed_; }),
         tampered.substr(1), true, InstallerRefusal::SignatureInvalid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DownloadedInstaller file{c.file.size(), digestOf(c.file)};
        EXPECT_EQ(refusalOfInstaller(c.latest, running, file, c.keyBuiltIn ? &key : nullptr), c.expected);
        // What refuses the release or its address refuses the download before anything arrives.
        if (c.expected == InstallerRefusal::NotNewer || c.expected == InstallerRefusal::InsecureAddress) {
            EXPECT_EQ(refusalOfDownload(c.latest, running), c.expected);
        }
    }
}

TEST(InstallerVerification, TheSignedTextNamesTheReleaseAndTheChecksum) {
    const Version release{7, 1, 3, 106};
    InstallerDigest digest{};
    digest[0] = 0xAB;
    EXPECT_EQ(releaseSignatureMessage(release, digest),
              "Umbrix release 7.1.3.106\nsha256 ab" + std::string(62, '0') + "\n");
    Version rebuilt = release;
    rebuilt.build = 107;
    EXPECT_NE(releaseSignatureMessage(rebuilt, digest), releaseSignatureMessage(release, digest));
}

}  // namespace
}  // namespace umbrix::update
