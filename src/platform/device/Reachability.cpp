/*
 * Answers from a forced value when one is set, otherwise from a scan of the network interfaces
 * that is kept for about a second. The scan looks at local interface flags, addresses and names
 * and sends nothing, so a reachable result does not prove that a remote host answers.
 */
#include "platform/device/Reachability.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <string_view>

#include "platform/scene/Runtime.h"

namespace cardgame {

namespace {

constexpr auto kProbeInterval = std::chrono::seconds(1);

// Link-local addresses are given out without any network behind them.
bool routable(const sockaddr* address) {
    if (address->sa_family == AF_INET) {
        const uint32_t ip = ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
        return (ip >> 16) != 0xA9FE;  // 169.254.0.0/16
    }
    if (address->sa_family == AF_INET6) {
        const in6_addr& ip = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
        return !IN6_IS_ADDR_LINKLOCAL(&ip) && !IN6_IS_ADDR_LOOPBACK(&ip);
    }
    return false;
}

bool mobileModem(std::string_view name) {
    return name.starts_with("wwan") || name.starts_with("rmnet");
}

}  // namespace

Reachability::Reachability(Runtime& runtime) : forced_(runtime.options().reachable) {}

NetworkStatus Reachability::status() {
    if (forced_) return *forced_ ? NetworkStatus::ViaLocalAreaNetwork : NetworkStatus::NotReachable;
    const auto now = std::chrono::steady_clock::now();
    // NotReachable is cached as well, so a change in either direction can show up about a second
    // late.
    if (!cached_ || now - cachedAt_ >= kProbeInterval) {
        cached_ = probeInterfaces();
        cachedAt_ = now;
    }
    return *cached_;
}

NetworkStatus Reachability::probeInterfaces() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return NetworkStatus::NotReachable;
    NetworkStatus found = NetworkStatus::NotReachable;
    for (const ifaddrs* i = list; i; i = i->ifa_next) {
        const unsigned flags = i->ifa_flags;
        // An interface without an address has a null ifa_addr, which routable() would dereference.
        if (!i->ifa_addr || (flags & IFF_LOOPBACK) || !(flags & IFF_UP) || !(flags & IFF_RUNNING)) continue;
        if (!routable(i->ifa_addr)) continue;
        // An interface that is not a modem settles the answer. A modem only sets a fallback and
        // the scan goes on, so a usable wwan0 listed before a usable eth0 still gives
        // ViaLocalAreaNetwork.
        if (!mobileModem(i->ifa_name)) {
            found = NetworkStatus::ViaLocalAreaNetwork;
            break;
        }
        found = NetworkStatus::ViaCarrierData;
    }
    ::freeifaddrs(list);
    return found;
}

}  // namespace cardgame
