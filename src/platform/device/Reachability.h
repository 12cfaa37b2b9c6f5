#pragma once

#include <chrono>
#include <optional>

namespace cardgame {

class Runtime;

enum class NetworkStatus { NotReachable, ViaCarrierData, ViaLocalAreaNetwork };

// Whether the internet can be reached: from the machine's network interfaces unless forced on or off
// (by the run's options, a flag or a test). Forced on reads as a local area network.
class Reachability {
  public:
    explicit Reachability(Runtime& runtime);

    NetworkStatus status();
    // Anything but NotReachable.
    bool reachable() { return status() != NetworkStatus::NotReachable; }

    void setForced(std::optional<bool> reachable) { forced_ = reachable; }
    std::optional<bool> forced() const { return forced_; }

    // What the machine's interfaces say now: reachable when an interface other than loopback is up
    // and running with a routable address; carrier data when every such interface is a mobile modem.
    static NetworkStatus probeInterfaces();

  private:
    std::optional<bool> forced_;
    // Asking the kernel costs a system call per read; the game asks several times a frame.
    std::optional<NetworkStatus> cached_;
    std::chrono::steady_clock::time_point cachedAt_;
};

}  // namespace cardgame
