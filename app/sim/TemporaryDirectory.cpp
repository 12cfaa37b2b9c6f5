/*
 * Makes a uniquely named directory on construction and deletes it on destruction.
 */
#include "sim/TemporaryDirectory.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace cardgame::sim {

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cardgame-sim-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern holds the real path only after this
    // call.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary directory " + pattern + ": " +
                                 std::strerror(errno));
    path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    // The error code overload reports a failed removal without throwing a filesystem error out of
    // the destructor.
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace cardgame::sim
