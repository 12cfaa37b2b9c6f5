/*
 * Keeps the log lines in a vector behind one mutex, which each method here holds for its whole
 * body.
 */
#include "platform/core/DebugLog.h"

#include <cstdio>

namespace cardgame {

void DebugLog::write(std::string line) {
    std::lock_guard lock(mutex_);
    // Echoing under the lock keeps stderr in the same order as the list.
    if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
    lines_.push_back(std::move(line));
}

void DebugLog::setEcho(bool echo) {
    std::lock_guard lock(mutex_);
    echo_ = echo;
}

// Returns a copy, which the caller can read without the lock while other threads write.
std::vector<std::string> DebugLog::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool DebugLog::contains(const std::string& text) const {
    std::lock_guard lock(mutex_);
    for (const auto& line : lines_)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

size_t DebugLog::size() const {
    std::lock_guard lock(mutex_);
    return lines_.size();
}

void DebugLog::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace cardgame
