#pragma once

#include <deque>
#include <functional>
#include <string>

namespace cardgame::autoplay {

// The bot's plan: named tasks run one at a time, one step a frame, each until it says it is done. A
// task may plan what follows it: tasks added with `next` while it runs go right after it, in the order
// they were added, ahead of the rest of the plan.
class TaskList {
  public:
    // Runs once a frame; true when the task is done.
    using Task = std::function<bool()>;

    void add(std::string name, Task task);
    void next(std::string name, Task task);
    // Runs the current task's step; false when the plan is empty.
    bool step();
    bool empty() const { return tasks_.empty(); }
    const std::string& current() const;
    // Whether the current task has not had a step yet.
    bool starting() const { return !tasks_.empty() && !tasks_.front().begun; }
    // Drops the whole plan (the running task's step finishes first).
    void clear();

  private:
    struct Named {
        std::string name;
        Task task;
        bool begun = false;
    };
    std::deque<Named> tasks_;
    size_t nextAt_ = 1;  // where the running task's next `next` goes
    bool running_ = false;
    bool cleared_ = false;
};

}  // namespace cardgame::autoplay
