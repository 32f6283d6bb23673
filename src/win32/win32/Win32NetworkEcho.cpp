// The reachability test of the update server: one ICMP echo to the host's first IPv4 address.
#include <winsock2.h>
#include <windows.h>
#include <iphlpapi.h>
#include <icmpapi.h>

#include <array>
#include <string>

#include "win32/Win32Network.hpp"

namespace umbrix::win32 {

namespace {

// Windows Sockets for the duration of one name resolution.
class SocketsSession {
public:
    SocketsSession() : started_(WSAStartup(MAKEWORD(1, 1), &data_) == 0) {}
    ~SocketsSession() {
        if (started_) WSACleanup();
    }
    SocketsSession(const SocketsSession&) = delete;
    SocketsSession& operator=(const SocketsSession&) = delete;

private:
    WSADATA data_{};
    bool started_;
};

class IcmpHandle {
public:
    IcmpHandle() : handle_(IcmpCreateFile()) {}
    ~IcmpHandle() {
        if (handle_ != INVALID_HANDLE_VALUE) IcmpCloseHandle(handle_);
    }
    IcmpHandle(const IcmpHandle&) = delete;
    IcmpHandle& operator=(const IcmpHandle&) = delete;
    HANDLE get() const { return handle_; }
    explicit operator bool() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

}  // namespace

platform::EchoAnswer Win32Network::echo(std::string_view host, std::uint32_t timeoutMs) {
    IcmpHandle icmp;
    if (!icmp) return platform::EchoAnswer::NoAnswer;

    IPAddr address = 0;
    {
        SocketsSession sockets;
        const hostent* entry = gethostbyname(std::string(host).c_str());
        if (!entry) return platform::EchoAnswer::UnknownName;
        if (entry->h_addrtype != AF_INET || !entry->h_addr_list || !entry->h_addr_list[0])
            return platform::EchoAnswer::NoAddress;
        CopyMemory(&address, entry->h_addr_list[0], sizeof address);
    }

    std::array<char, 128> reply{};
    const DWORD replies = IcmpSendEcho(icmp.get(), address, nullptr, 0, nullptr, reply.data(),
                                       static_cast<DWORD>(reply.size()), timeoutMs);
    return replies == 1 ? platform::EchoAnswer::Answered : platform::EchoAnswer::NoAnswer;
}

}  // namespace umbrix::win32
