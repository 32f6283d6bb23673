#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ContractEnvironment.hpp"
#include "TestReleaseKey.hpp"
#include "crypto/Sha256.hpp"
#include "update/InstallerVerification.hpp"
#include "update/ReleasePublicKey.hpp"

// A release signed by the signing tool with a key made for this build, checked by the system's
// cryptography as the update window checks a downloaded installer.
namespace umbrix::contract {
namespace {

using update::InstallerRefusal;

class ReleaseSignatureContract : public ::testing::Test {
protected:
    update::Version release(const platform::EcdsaP256Signature& signature) const {
        const auto& numbers = test_release::kVersion;
        return {.majorVersion = static_cast<std::int32_t>(numbers[0]),
                .minorVersion = static_cast<std::int32_t>(numbers[1]),
                .release = static_cast<std::int32_t>(numbers[2]),
                .build = numbers[3],
                .installerSize = static_cast<std::int32_t>(test_release::kInstaller.size()),
                .installerUrl2 = "http://127.0.0.1/setup_x86.exe",
                .integrity = {.sha256 = crypto::Sha256::of(test_release::kInstaller), .signature = signature}};
    }
    std::optional<InstallerRefusal> refusal(const update::Version& latest, std::string_view installer) {
        const update::DownloadedInstaller file{installer.size(), crypto::Sha256::of(installer)};
        return update::refusalOfInstaller(latest, running, file, &key);
    }

    std::unique_ptr<ContractEnvironment> env = makeEnvironment();
    platform::CryptoPort& crypto = env->platform().crypto;
    update::ReleasePublicKey key{crypto, test_release::kPublicKey};
    update::Version running{.majorVersion = 1, .build = 1};
};

TEST_F(ReleaseSignatureContract, TheSignedInstallerOfTheSignedReleaseMayStart) {
    const crypto::Sha256::Digest digest = crypto::Sha256::of(test_release::kInstaller);
    EXPECT_EQ(crypto::toHex({reinterpret_cast<const char*>(digest.data()), digest.size()}), test_release::kSha256Hex);
    EXPECT_EQ(refusal(release(test_release::kSignature), test_release::kInstaller), std::nullopt);
}

TEST_F(ReleaseSignatureContract, ASignatureVouchesForNoOtherFileReleaseOrKey) {
    update::Version otherRelease = release(test_release::kSignature);
    otherRelease.build += 1;
    const std::string otherInstaller = std::string(test_release::kInstaller) + "!";
    update::Version forOtherInstaller = release(test_release::kSignature);
    forOtherInstaller.integrity.sha256 = crypto::Sha256::of(otherInstaller);
    forOtherInstaller.installerSize = static_cast<std::int32_t>(otherInstaller.size());
    EXPECT_EQ(refusal(otherRelease, test_release::kInstaller), InstallerRefusal::SignatureInvalid);
    EXPECT_EQ(refusal(forOtherInstaller, otherInstaller), InstallerRefusal::SignatureInvalid);

    struct Case {
        const char* what;
        std::size_t byte;  // flipped in the signature
    };
    for (const Case& tampered : {Case{"r's first byte", 0}, Case{"r's last byte", 31}, Case{"s's first byte", 32},
                                 Case{"s's last byte", 63}}) {
        platform::EcdsaP256Signature signature = test_release::kSignature;
        signature[tampered.byte] ^= 0x01;
        EXPECT_EQ(refusal(release(signature), test_release::kInstaller), InstallerRefusal::SignatureInvalid)
            << tampered.what;
    }
    EXPECT_EQ(refusal(release(platform::EcdsaP256Signature{}), test_release::kInstaller),
              InstallerRefusal::SignatureInvalid)
        << "r and s zero";

    const std::string message =
        update::releaseSignatureMessage(release({}), crypto::Sha256::of(test_release::kInstaller));
    EXPECT_TRUE(crypto.ecdsaP256SignatureHolds(test_release::kPublicKey, message, test_release::kSignature));
    platform::EcdsaP256PublicKey otherPoint = test_release::kPublicKey;
    otherPoint[63] ^= 0x01;  // no longer a point of the curve
    EXPECT_FALSE(crypto.ecdsaP256SignatureHolds(otherPoint, message, test_release::kSignature));
    EXPECT_FALSE(crypto.ecdsaP256SignatureHolds(platform::EcdsaP256PublicKey{}, message, test_release::kSignature));
}

}  // namespace
}  // namespace umbrix::contract
