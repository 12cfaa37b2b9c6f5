#include "platform/device/LinkOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/device/ToastService.h"
#include "platform/scene/Runtime.h"

extern char** environ;

namespace cardgame {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

LinkOpener::LinkOpener(Runtime& runtime) : runtime_(runtime), launches_(!runtime.options().headless) {}

LinkOpener::~LinkOpener() {
    // Openers still running are left to finish on their own; the toast would come too late anyway.
    for (const Launched& opener : running_) {
        int status = 0;
        ::waitpid(opener.pid, &status, WNOHANG);
    }
}

bool LinkOpener::openable(std::string_view url) {
    size_t rest = 0;
    if (startsWithNoCase(url, "https://"))
        rest = 8;
    else if (startsWithNoCase(url, "http://"))
        rest = 7;
    else
        return false;
    if (rest == url.size() || url[rest] == '/') return false;  // no host
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    return true;
}

void LinkOpener::open(std::string url) {
    opened_.push_back(url);
    if (!launches_) return;
    if (!openable(url)) {
        runtime_.log().write("Open link: not opening \"" + url + "\": only http and https links are opened.");
        cannotOpen("it is not a web address");
        return;
    }
    launch(url);
}

void LinkOpener::launch(const std::string& url) {
    poll();
    if (launcher_.empty()) return;
    std::vector<char*> argv;
    for (auto& part : launcher_) argv.push_back(part.data());
    std::string link = url;
    argv.push_back(link.data());
    argv.push_back(nullptr);
    // The opener's own chatter (every browser it tried and did not find) is not the game's to print;
    // whether it worked is told by its exit status.
    posix_spawn_file_actions_t quiet;
    ::posix_spawn_file_actions_init(&quiet);
    ::posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int error = ::posix_spawnp(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&quiet);
    if (error != 0) {
        runtime_.log().write("Open link: cannot start " + launcher_.front() + " for " + url + ": " +
                             std::strerror(error));
        cannotOpen(error == ENOENT ? launcher_.front() + " is not installed (it comes with xdg-utils)"
                                   : launcher_.front() + " did not start");
        return;
    }
    running_.push_back({pid, url, launcher_.front()});
}

void LinkOpener::reap(bool wait) {
    std::vector<Launched> failed;
    std::erase_if(running_, [&](const Launched& opener) {
        int status = 0;
        pid_t done = 0;
        while ((done = ::waitpid(opener.pid, &status, wait ? 0 : WNOHANG)) < 0 && errno == EINTR) {
        }
        if (done == 0) return false;  // still running
        if (done == opener.pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            failed.push_back(opener);
            failed.back().status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        return true;
    });
    for (const Launched& opener : failed) {
        runtime_.log().write("Open link: " + opener.program + " could not open " + opener.url +
                             " (exit status " + std::to_string(opener.status) + ").");
        cannotOpen("no web browser took it");
    }
}

void LinkOpener::cannotOpen(const std::string& why) {
    runtime_.service<ToastService>().show(std::string(kCannotOpen) + ": " + why + ".");
}

}  // namespace cardgame
