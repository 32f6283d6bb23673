#include "win32/Win32Crypto.hpp"

#include <windows.h>
#include <bcrypt.h>

#include <cstring>

#include "crypto/Sha256.hpp"

namespace umbrix::win32 {

namespace {

bool succeeded(NTSTATUS status) { return status >= 0; }

PUCHAR bytesOf(std::string_view text) { return reinterpret_cast<PUCHAR>(const_cast<char*>(text.data())); }

class AlgorithmProvider {
public:
    explicit AlgorithmProvider(LPCWSTR algorithm, ULONG flags = 0) {
        if (!succeeded(BCryptOpenAlgorithmProvider(&handle_, algorithm, nullptr, flags))) handle_ = nullptr;
    }
    AlgorithmProvider(const AlgorithmProvider&) = delete;
    AlgorithmProvider& operator=(const AlgorithmProvider&) = delete;
    ~AlgorithmProvider() {
        if (handle_) BCryptCloseAlgorithmProvider(handle_, 0);
    }
    BCRYPT_ALG_HANDLE get() const { return handle_; }

private:
    BCRYPT_ALG_HANDLE handle_ = nullptr;
};

class KeyHandle {
public:
    KeyHandle() = default;
    KeyHandle(const KeyHandle&) = delete;
    KeyHandle& operator=(const KeyHandle&) = delete;
    ~KeyHandle() {
        if (handle_) BCryptDestroyKey(handle_);
    }
    BCRYPT_KEY_HANDLE* out() { return &handle_; }
    BCRYPT_KEY_HANDLE get() const { return handle_; }

private:
    BCRYPT_KEY_HANDLE handle_ = nullptr;
};

}  // namespace

std::optional<std::string> Win32Crypto::pbkdf2Sha256(std::string_view password, std::string_view salt,
                                                     std::uint32_t iterations, std::size_t length) {
    if (iterations == 0 || length == 0) return std::nullopt;
    AlgorithmProvider provider(BCRYPT_SHA256_ALGORITHM, BCRYPT_ALG_HANDLE_HMAC_FLAG);
    if (!provider.get()) return std::nullopt;
    std::string derived(length, '\0');
    if (!succeeded(BCryptDeriveKeyPBKDF2(provider.get(), bytesOf(password), static_cast<ULONG>(password.size()),
                                         bytesOf(salt), static_cast<ULONG>(salt.size()), iterations,
                                         reinterpret_cast<PUCHAR>(derived.data()), static_cast<ULONG>(length), 0)))
        return std::nullopt;
    return derived;
}

std::optional<std::string> Win32Crypto::randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (!succeeded(BCryptGenRandom(nullptr, reinterpret_cast<PUCHAR>(bytes.data()), static_cast<ULONG>(count),
                                   BCRYPT_USE_SYSTEM_PREFERRED_RNG)))
        return std::nullopt;
    return bytes;
}

bool Win32Crypto::ecdsaP256SignatureHolds(const platform::EcdsaP256PublicKey& key, std::string_view message,
                                          const platform::EcdsaP256Signature& signature) {
    AlgorithmProvider provider(BCRYPT_ECDSA_P256_ALGORITHM);
    if (!provider.get()) return false;
    // BCRYPT_ECCPUBLIC_BLOB: the header, then X and Y.
    UCHAR blob[sizeof(BCRYPT_ECCKEY_BLOB) + 64];
    BCRYPT_ECCKEY_BLOB header{BCRYPT_ECDSA_PUBLIC_P256_MAGIC, 32};
    std::memcpy(blob, &header, sizeof header);
    std::memcpy(blob + sizeof header, key.data(), key.size());
    KeyHandle publicKey;
    if (!succeeded(
            BCryptImportKeyPair(provider.get(), nullptr, BCRYPT_ECCPUBLIC_BLOB, publicKey.out(), blob, sizeof blob, 0)))
        return false;
    crypto::Sha256::Digest digest = crypto::Sha256::of(message);
    UCHAR raw[64];
    std::memcpy(raw, signature.data(), signature.size());
    return BCryptVerifySignature(publicKey.get(), nullptr, digest.data(), static_cast<ULONG>(digest.size()), raw,
                                 sizeof raw, 0) == 0;  // STATUS_SUCCESS; STATUS_INVALID_SIGNATURE otherwise
}

}  // namespace umbrix::win32
