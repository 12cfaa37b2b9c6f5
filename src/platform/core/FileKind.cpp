#include "platform/core/FileKind.h"

namespace cardgame {

std::optional<std::string> nonRegularKind(const std::filesystem::path& path) {
    using std::filesystem::file_type;
    std::error_code ec;
    switch (std::filesystem::status(path, ec).type()) {
        case file_type::none:
        case file_type::not_found:
        case file_type::regular:
            return std::nullopt;
        case file_type::directory:
            return "a directory";
        case file_type::fifo:
            return "a FIFO";
        case file_type::socket:
            return "a socket";
        case file_type::character:
            return "a character device";
        case file_type::block:
            return "a block device";
        default:
            return "something of an unknown kind";
    }
}

}  // namespace cardgame
