#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace cardgame {

// The game's debug log: a plain list of text lines with no levels. Lines may come from one worker
// thread as well as the frame thread, so every access takes the lock.
class DebugLog {
public:
    explicit DebugLog(bool echoToStderr = false) : echo_(echoToStderr) {}

    void write(std::string line);
    void setEcho(bool echo);

    std::vector<std::string> lines() const;
    bool contains(const std::string& text) const;
    size_t size() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    bool echo_;
};

}  // namespace cardgame
