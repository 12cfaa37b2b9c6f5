#include "platform/core/DebugLog.h"

namespace cardgame {

DebugLog::~DebugLog() {
    if (file_) std::fclose(file_);
}

void DebugLog::write(std::string line) {
    std::lock_guard lock(mutex_);
    if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
    if (file_) append(line);
    lines_.push_back(std::move(line));
    ++written_;
    if (lines_.size() > kKeptLines) lines_.pop_front();
}

void DebugLog::append(const std::string& line) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count();
    std::fprintf(file_, "%10.3f %s\n", seconds, line.c_str());
    std::fflush(file_);
}

void DebugLog::setEcho(bool echo) {
    std::lock_guard lock(mutex_);
    echo_ = echo;
}

std::filesystem::path DebugLog::previousFileOf(const std::filesystem::path& file) {
    std::filesystem::path previous = file;
    previous.replace_extension(".previous" + file.extension().string());
    return previous;
}

bool DebugLog::keepFile(const std::filesystem::path& file) {
    std::lock_guard lock(mutex_);
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
        path_.clear();
    }
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (std::filesystem::exists(file, ec)) std::filesystem::rename(file, previousFileOf(file), ec);
    file_ = std::fopen(file.c_str(), "w");
    if (!file_) return false;
    path_ = file;
    for (const auto& line : lines_) append(line);
    return true;
}

std::filesystem::path DebugLog::file() const {
    std::lock_guard lock(mutex_);
    return path_;
}

std::vector<std::string> DebugLog::lines() const {
    std::lock_guard lock(mutex_);
    return {lines_.begin(), lines_.end()};
}

size_t DebugLog::written() const {
    std::lock_guard lock(mutex_);
    return written_;
}

std::vector<std::string> DebugLog::linesSince(size_t mark) const {
    std::lock_guard lock(mutex_);
    const size_t after = written_ > mark ? written_ - mark : 0;
    return {lines_.end() - static_cast<long>(std::min(after, lines_.size())), lines_.end()};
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
