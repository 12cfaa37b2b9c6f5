#pragma once

#include <string>

namespace cardgame {

// The process's resident memory as the system counts it, in kilobytes: now and the most it has been.
// Both 0 where the system does not say.
struct ResidentMemory {
    long nowKb = 0;
    long peakKb = 0;

    static ResidentMemory ofThisProcess();
    // "resident memory 151.2 MB now, 155.3 MB at most"
    std::string summary() const;
};

}  // namespace cardgame
