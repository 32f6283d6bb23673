#pragma once
// What a version file may say about its installer beyond its address and size, so that the
// program can tell the file it downloaded is the one the release published:
//
//   sha256=<64 hexadecimal digits>      the installer's SHA-256
//   signature=<128 hexadecimal digits>  an ECDSA P-256 signature (r then s, 32 bytes each,
//                                       big-endian) made with the release key over
//                                       releaseSignatureMessage(version, installer SHA-256)
//
// Both lines are optional and may follow line 5 in any order; a reader that knows five lines
// only ignores them, so older programs still read newer files.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "crypto/Sha256.hpp"

namespace umbrix::update {

using InstallerDigest = crypto::Sha256::Digest;
using ReleaseSignature = std::array<std::uint8_t, 64>;

struct InstallerIntegrity {
    std::optional<InstallerDigest> sha256;
    std::optional<ReleaseSignature> signature;

    friend bool operator==(const InstallerIntegrity&, const InstallerIntegrity&) = default;
};

}  // namespace umbrix::update
