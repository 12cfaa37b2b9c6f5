#include "autoplay/TaskList.h"

#include <utility>

namespace cardgame::autoplay {

void TaskList::add(std::string name, Task task) {
    tasks_.push_back({std::move(name), std::move(task), false});
}

void TaskList::next(std::string name, Task task) {
    const size_t at = std::min(nextAt_, tasks_.size());
    tasks_.insert(tasks_.begin() + static_cast<long>(at), {std::move(name), std::move(task), false});
    ++nextAt_;
}

bool TaskList::step() {
    if (tasks_.empty()) return false;
    nextAt_ = 1;
    // The task runs from a copy: what it plans may move the deque's storage.
    tasks_.front().begun = true;
    Task task = tasks_.front().task;
    running_ = true;
    const bool done = task();
    running_ = false;
    if (std::exchange(cleared_, false)) {
        tasks_.clear();
    } else if (done) {
        tasks_.erase(tasks_.begin());
    } else {
        tasks_.front().task = std::move(task);  // keeps what the step's state captured
    }
    return true;
}

void TaskList::clear() {
    if (running_) cleared_ = true;
    else tasks_.clear();
}

const std::string& TaskList::current() const {
    static const std::string none;
    return tasks_.empty() ? none : tasks_.front().name;
}

}  // namespace cardgame::autoplay
