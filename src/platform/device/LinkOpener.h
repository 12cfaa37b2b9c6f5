#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace cardgame {

class Runtime;

// Opens web links in the desktop's browser. Every request is recorded, in order; headless runs only
// record. The client hands http and https links to `xdg-open` as one argument of a spawned process,
// never through a shell, and refuses anything else with a line in the debug log. A link that cannot be
// opened (refused, no opener installed, or the opener gave up) is also told to the player in a toast,
// since otherwise the button seems to do nothing.
class LinkOpener {
  public:
    explicit LinkOpener(Runtime& runtime);
    ~LinkOpener();
    LinkOpener(const LinkOpener&) = delete;
    LinkOpener& operator=(const LinkOpener&) = delete;

    void open(std::string url);
    const std::vector<std::string>& opened() const { return opened_; }
    void clear() { opened_.clear(); }

    // An http or https link with a host, free of spaces and control characters.
    static bool openable(std::string_view url);

    // The program and leading arguments that open a link (the link comes last); `xdg-open` unless changed.
    void setLauncher(std::vector<std::string> command) { launcher_ = std::move(command); }
    // Notes the openers that have exited since the last call, and tells of those that failed. The
    // client calls it once a frame.
    void poll() { reap(false); }
    // Blocks until every spawned opener has exited (at quit, and for tests).
    void waitForLaunched() { reap(true); }

    static constexpr const char* kCannotOpen = "Cannot open the link";

  private:
    struct Launched {
        pid_t pid;
        std::string url;
        std::string program;
        int status = 0;  // the exit status, once it has exited (-1: ended by a signal)
    };

    void launch(const std::string& url);
    void reap(bool wait);
    void cannotOpen(const std::string& why);

    Runtime& runtime_;
    bool launches_;
    std::vector<std::string> launcher_{"xdg-open"};
    std::vector<std::string> opened_;
    std::vector<Launched> running_;
};

}  // namespace cardgame
