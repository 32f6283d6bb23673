#include "update/InstallerVerification.hpp"

#include <string_view>

#include "update/UpdateAddress.hpp"

namespace umbrix::update {

std::string releaseSignatureMessage(const Version& release, const InstallerDigest& sha256) {
    const std::string_view digest(reinterpret_cast<const char*>(sha256.data()), sha256.size());
    return "Umbrix release " + std::to_string(release.majorVersion) + "." + std::to_string(release.minorVersion) + "." +
           std::to_string(release.release) + "." + std::to_string(release.build) + "\nsha256 " + crypto::toHex(digest) +
           "\n";
}

std::optional<InstallerRefusal> refusalOfDownload(const Version& latest, const Version& running) {
    if (!latest.isNewerThan(running)) return InstallerRefusal::NotNewer;
    if (!isTrustedUpdateAddress(latest.installerUrl2)) return InstallerRefusal::InsecureAddress;
    return std::nullopt;
}

std::optional<InstallerRefusal> refusalOfInstaller(const Version& latest, const Version& running,
                                                   const DownloadedInstaller& file, ReleaseKey* releaseKey) {
    if (auto refusal = refusalOfDownload(latest, running)) return refusal;
    if (latest.installerSize < 0 || file.size != static_cast<std::uint64_t>(latest.installerSize))
        return InstallerRefusal::SizeDiffers;
    if (latest.integrity.sha256 && *latest.integrity.sha256 != file.sha256) return InstallerRefusal::HashDiffers;
    if (!releaseKey) return std::nullopt;
    if (!latest.integrity.signature) return InstallerRefusal::SignatureMissing;
    if (!releaseKey->signatureHolds(releaseSignatureMessage(latest, file.sha256), *latest.integrity.signature))
        return InstallerRefusal::SignatureInvalid;
    return std::nullopt;
}

std::string refusalReason(InstallerRefusal refusal) {
    switch (refusal) {
        case InstallerRefusal::NotNewer: return "The downloaded release is not newer than this one.";
        case InstallerRefusal::InsecureAddress: return "The release is not offered over a secure connection.";
        case InstallerRefusal::SizeDiffers: return "The download does not have the announced size.";
        case InstallerRefusal::HashDiffers: return "The download does not match the release's checksum.";
        case InstallerRefusal::SignatureMissing: return "The release is not signed.";
        case InstallerRefusal::SignatureInvalid: return "The release's signature is not valid.";
    }
    return "The download was refused.";
}

}  // namespace umbrix::update
