// The sim checks release signatures with OpenSSL, an implementation independent of Windows'
// BCrypt, so the contract cases hold the two to the same answers.
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/ecdsa.h>
#include <openssl/evp.h>
#include <openssl/params.h>

#include <memory>

#include "sim/SimCrypto.hpp"

namespace umbrix::sim {

namespace {

template <auto Free>
struct Freer {
    template <typename T>
    void operator()(T* object) const {
        Free(object);
    }
};

using PublicKey = std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY_free>>;

// nullptr when the bytes are not a point of P-256.
PublicKey p256PublicKey(const platform::EcdsaP256PublicKey& key) {
    unsigned char point[1 + 64];
    point[0] = 0x04;  // uncompressed: X then Y
    std::copy(key.begin(), key.end(), point + 1);
    char curve[] = "prime256v1";
    OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_PKEY_PARAM_GROUP_NAME, curve, 0),
                           OSSL_PARAM_construct_octet_string(OSSL_PKEY_PARAM_PUB_KEY, point, sizeof point),
                           OSSL_PARAM_construct_end()};
    std::unique_ptr<EVP_PKEY_CTX, Freer<EVP_PKEY_CTX_free>> context(EVP_PKEY_CTX_new_from_name(nullptr, "EC", nullptr));
    EVP_PKEY* made = nullptr;
    if (!context || EVP_PKEY_fromdata_init(context.get()) != 1 ||
        EVP_PKEY_fromdata(context.get(), &made, EVP_PKEY_PUBLIC_KEY, params) != 1)
        return nullptr;
    return PublicKey(made);
}

// r then s as the DER sequence OpenSSL verifies; empty when either is not a number.
std::basic_string<unsigned char> derSignature(const platform::EcdsaP256Signature& signature) {
    std::unique_ptr<ECDSA_SIG, Freer<ECDSA_SIG_free>> sig(ECDSA_SIG_new());
    BIGNUM* r = BN_bin2bn(signature.data(), 32, nullptr);
    BIGNUM* s = BN_bin2bn(signature.data() + 32, 32, nullptr);
    if (!sig || !r || !s || ECDSA_SIG_set0(sig.get(), r, s) != 1) {
        BN_free(r);
        BN_free(s);
        return {};
    }
    unsigned char* der = nullptr;
    const int length = i2d_ECDSA_SIG(sig.get(), &der);
    if (length <= 0) return {};
    std::basic_string<unsigned char> bytes(der, static_cast<std::size_t>(length));
    OPENSSL_free(der);
    return bytes;
}

}  // namespace

bool SimCrypto::ecdsaP256SignatureHolds(const platform::EcdsaP256PublicKey& key, std::string_view message,
                                        const platform::EcdsaP256Signature& signature) {
    ++signatureChecks;
    const PublicKey publicKey = p256PublicKey(key);
    const auto der = derSignature(signature);
    if (!publicKey || der.empty()) return false;
    std::unique_ptr<EVP_MD_CTX, Freer<EVP_MD_CTX_free>> digest(EVP_MD_CTX_new());
    return digest && EVP_DigestVerifyInit(digest.get(), nullptr, EVP_sha256(), nullptr, publicKey.get()) == 1 &&
           EVP_DigestVerify(digest.get(), der.data(), der.size(),
                            reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
}

}  // namespace umbrix::sim
