#pragma once
// Whether a downloaded installer may be started: it must be a newer release than the running
// program, have exactly the announced size, match the SHA-256 the version file gives, and carry
// a valid release signature where the build holds the release key. Anything else is refused
// with a reason the update window shows, and the file is not run.
#include <cstdint>
#include <optional>
#include <string>

#include "update/InstallerIntegrity.hpp"
#include "update/Version.hpp"

namespace umbrix::update {

// The public half of the release key, built into the program. Answers whether `signature` was
// made with the release key's private half over `message`.
class ReleaseKey {
public:
    virtual ~ReleaseKey() = default;
    virtual bool signatureHolds(const std::string& message, const ReleaseSignature& signature) = 0;
};

// What the program measured of the file it downloaded.
struct DownloadedInstaller {
    std::uint64_t size = 0;
    InstallerDigest sha256{};
};

enum class InstallerRefusal {
    NotNewer,  // the announced release is not newer than the running one
    InsecureAddress,  // the download address is no trusted update address
    SizeDiffers,  // the file is not the announced size
    HashDiffers,  // the file's SHA-256 is not the one the version file gives
    SignatureMissing,  // the build requires a signature and the version file gives none
    SignatureInvalid,  // the signature was not made with the release key over this file
};

// The text the release key signs: the release's four numbers and the installer's SHA-256, so a
// signature of one release cannot vouch for another file or pass an older build off as newer.
std::string releaseSignatureMessage(const Version& release, const InstallerDigest& sha256);

// nullopt when the announced installer may be downloaded: a newer release, from a trusted
// address (isTrustedUpdateAddress).
std::optional<InstallerRefusal> refusalOfDownload(const Version& latest, const Version& running);

// nullopt when the installer may be started: it may have been downloaded, and the file is the
// one the release published. `releaseKey` is null in a build that carries no
// release key; then a signature is not required (and one that is given is not checked).
std::optional<InstallerRefusal> refusalOfInstaller(const Version& latest, const Version& running,
                                                   const DownloadedInstaller& file, ReleaseKey* releaseKey);

// The reason shown in the update window's status label.
std::string refusalReason(InstallerRefusal refusal);

}  // namespace umbrix::update
