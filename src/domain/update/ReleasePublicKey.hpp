#pragma once
// The release key a build carries: its public half, checked with the system's cryptography.
#include "platform/CryptoPort.hpp"
#include "update/InstallerVerification.hpp"

namespace umbrix::update {

class ReleasePublicKey final : public ReleaseKey {
public:
    ReleasePublicKey(platform::CryptoPort& crypto, const platform::EcdsaP256PublicKey& key)
        : crypto_(crypto), key_(key) {}

    bool signatureHolds(const std::string& message, const ReleaseSignature& signature) override {
        return crypto_.ecdsaP256SignatureHolds(key_, message, signature);
    }

private:
    platform::CryptoPort& crypto_;
    platform::EcdsaP256PublicKey key_;
};

}  // namespace umbrix::update
