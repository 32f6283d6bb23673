#pragma once
#include "platform/NetworkPort.hpp"

namespace umbrix::win32 {

class Win32Network final : public platform::NetworkPort {
public:
    bool removeFromUrlCache(std::string_view url) override;
    platform::DownloadResult downloadToFile(std::string_view url, std::string_view path) override;
    platform::DownloadResult downloadWithProgress(std::string_view url, std::string_view path, std::uint64_t mostBytes,
                                                  const platform::DownloadProgress& progress) override;
    // In Win32NetworkEcho.cpp (Windows Sockets and the ICMP helper).
    platform::EchoAnswer echo(std::string_view host, std::uint32_t timeoutMs) override;
};

}  // namespace umbrix::win32
