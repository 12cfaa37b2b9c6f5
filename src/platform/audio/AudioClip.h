#pragma once

#include <string>

namespace cardgame {

// A sound by name, with its length. Sources hold clips by value; the sound itself belongs to the
// backend, which finds it by the name.
struct AudioClip {
    std::string name;
    double length = 0;  // seconds

    bool empty() const { return name.empty(); }
    friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

}  // namespace cardgame
