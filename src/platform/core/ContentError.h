#pragma once

#include <stdexcept>
#include <string>

namespace cardgame {

// Malformed content: names the file, the place in it and what is wrong, so a designer can fix it.
class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& file, const std::string& place, const std::string& problem)
        : std::runtime_error(file + ": " + place + ": " + problem), file_(file), place_(place), problem_(problem) {}

    const std::string& file() const { return file_; }
    const std::string& place() const { return place_; }
    const std::string& problem() const { return problem_; }

private:
    std::string file_;
    std::string place_;
    std::string problem_;
};

}  // namespace cardgame
