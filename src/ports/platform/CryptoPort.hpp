#pragma once
// The system's cryptography: key derivation for stored passwords, random salts and the check of
// a release's signature.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace umbrix::platform {

// An ECDSA P-256 public key: the curve point's X then Y, 32 big-endian bytes each.
using EcdsaP256PublicKey = std::array<std::uint8_t, 64>;
// An ECDSA P-256 signature: r then s, 32 big-endian bytes each.
using EcdsaP256Signature = std::array<std::uint8_t, 64>;

class CryptoPort {
public:
    CryptoPort() = default;
    CryptoPort(const CryptoPort&) = delete;
    CryptoPort& operator=(const CryptoPort&) = delete;
    virtual ~CryptoPort() = default;

    // BCryptOpenAlgorithmProvider(BCRYPT_SHA256_ALGORITHM, BCRYPT_ALG_HANDLE_HMAC_FLAG) +
    // BCryptDeriveKeyPBKDF2: PBKDF2-HMAC-SHA256 of the password bytes; nullopt when the
    // system refuses.
    virtual std::optional<std::string> pbkdf2Sha256(std::string_view password, std::string_view salt,
                                                    std::uint32_t iterations, std::size_t length) = 0;

    // BCryptGenRandom(BCRYPT_USE_SYSTEM_PREFERRED_RNG); nullopt when the system refuses.
    virtual std::optional<std::string> randomBytes(std::size_t count) = 0;

    // BCryptOpenAlgorithmProvider(BCRYPT_ECDSA_P256_ALGORITHM) + BCryptImportKeyPair(
    // BCRYPT_ECCPUBLIC_BLOB) + BCryptVerifySignature over the SHA-256 of `message`: true only
    // when `signature` was made over `message` with the private half of `key`. A key that is no
    // point of the curve, or a system that refuses, answers false.
    virtual bool ecdsaP256SignatureHolds(const EcdsaP256PublicKey& key, std::string_view message,
                                         const EcdsaP256Signature& signature) = 0;
};

}  // namespace umbrix::platform
