#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace cardgame {

class Runtime;

// Opens web links in the desktop's browser. Every request is recorded, in order; headless runs only
// record. The client hands http and https links to `xdg-open` as one argument of a spawned process,
// never through a shell, and refuses anything else with a line in the debug log.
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
    // Blocks until every spawned opener has exited (at quit, and for tests).
    void waitForLaunched();

  private:
    void launch(const std::string& url);
    void reapFinished();

    Runtime& runtime_;
    bool launches_;
    std::vector<std::string> launcher_{"xdg-open"};
    std::vector<std::string> opened_;
    std::vector<pid_t> running_;
};

}  // namespace cardgame
