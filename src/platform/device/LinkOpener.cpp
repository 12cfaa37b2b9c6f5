/*
 * Records each requested link, then, unless the run is headless, checks it and starts the launcher
 * program with it. Opening does not wait for the spawned process: its id goes into running_, and
 * finished ones are reaped at the next launch and on destruction. waitForLaunched() is the
 * blocking alternative.
 */
#include "platform/device/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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
    reapFinished();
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
    // Recorded before either check, so opened() also lists links that were refused or, in a
    // headless run, not launched.
    opened_.push_back(url);
    if (!launches_) return;
    if (!openable(url)) {
        runtime_.log().write("Open link: not opening \"" + url + "\": only http and https links are opened.");
        return;
    }
    launch(url);
}

void LinkOpener::launch(const std::string& url) {
    reapFinished();
    if (launcher_.empty()) return;
    std::vector<char*> argv;
    for (auto& part : launcher_) argv.push_back(part.data());
    // posix_spawnp takes mutable char pointers, hence the copy. argv points into link and
    // launcher_, so both must stay unchanged until the call returns.
    std::string link = url;
    argv.push_back(link.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int error = ::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        runtime_.log().write("Open link: cannot start " + launcher_.front() + " for " + url + ": " +
                             std::strerror(error));
        return;
    }
    running_.push_back(pid);
}

void LinkOpener::reapFinished() {
    std::erase_if(running_, [](pid_t pid) {
        int status = 0;
        // With WNOHANG, waitpid gives 0 while the child still runs. The child's id (it has exited)
        // and -1 (nothing to wait for) both drop the entry.
        return ::waitpid(pid, &status, WNOHANG) != 0;
    });
}

void LinkOpener::waitForLaunched() {
    for (pid_t pid : running_) {
        int status = 0;
        // A signal can interrupt the wait, so EINTR repeats it; another error gives up on that
        // process.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    running_.clear();
}

}  // namespace cardgame
