#include "platform/core/ResidentMemory.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace cardgame {

ResidentMemory ResidentMemory::ofThisProcess() {
    ResidentMemory memory;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        std::istringstream fields(line);
        std::string key;
        long kb = 0;
        fields >> key >> kb;
        if (key == "VmRSS:") memory.nowKb = kb;
        if (key == "VmHWM:") memory.peakKb = kb;
    }
    return memory;
}

std::string ResidentMemory::summary() const {
    char line[96];
    std::snprintf(line, sizeof line, "resident memory %.1f MB now, %.1f MB at most", nowKb / 1024.0,
                  peakKb / 1024.0);
    return line;
}

}  // namespace cardgame
