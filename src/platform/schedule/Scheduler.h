#pragma once

#include <cstdint>
#include <functional>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Handle.h"
#include "platform/schedule/Routine.h"

namespace cardgame {

// Delayed calls and routine resumptions. Everything due runs in the frame's scheduler step, by due
// time, then by the order it was scheduled: two calls with the same delay run in scheduling order.
// Work scheduled while the step runs waits for the next frame.
class Scheduler {
  public:
    explicit Scheduler(Clock& clock) : clock_(clock) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // A delayed call, named so it can be cancelled; owner is the component it belongs to (or none).
    void schedule(Handle owner, std::string name, double delaySeconds, std::function<void()> call,
                  bool realTime = false);
    // Cancels every pending call of that name of that owner.
    void cancel(Handle owner, std::string_view name);
    void cancelAll(Handle owner);
    bool isPending(Handle owner, std::string_view name) const;
    size_t pendingCount() const { return calls_.size(); }

    // Starts a routine: it runs at once until its first wait.
    RoutineHandle start(Handle owner, Routine routine);
    void stop(RoutineHandle routine);
    void stopAll(Handle owner);
    bool isRunning(RoutineHandle routine) const { return routines_.contains(routine.id); }
    size_t routineCount() const { return routines_.size(); }

    // The frame's scheduler step.
    void runDue();

  private:
    static constexpr double kEpsilon = 1e-9;

    struct Call {
        uint64_t owner;
        std::string name;
        std::function<void()> fn;
    };
    struct RoutineRecord {
        uint64_t owner;
        std::vector<Routine::Handle> stack;  // outermost first; the last one is running or waiting
        uint64_t wakeToken = 0;              // the queue entry that may resume it
        bool stopped = false;
    };
    struct Due {
        double due;
        uint64_t seq;
        uint64_t routine;  // 0 for a delayed call (seq names the call)
        uint64_t token;
        bool operator>(const Due& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    struct Waiter {
        uint64_t routine;
        uint64_t token;
        double since;
        uint64_t seq;
        uint64_t frame;
        std::function<bool()> condition;  // empty: the next frame
    };
    using Queue = std::priority_queue<Due, std::vector<Due>, std::greater<>>;

    void resume(uint64_t id);
    void arm(uint64_t id, RoutineRecord& record, WaitRequest request);
    void finish(uint64_t id);
    void forget(uint64_t owner, uint64_t seq);
    double now(bool real) const { return real ? clock_.realTime() : clock_.time(); }

    Clock& clock_;
    uint64_t nextSeq_ = 1;
    uint64_t nextRoutine_ = 1;
    std::vector<uint64_t> runningStack_;  // routines whose code is on the stack, innermost last
    Queue gameQueue_;
    Queue realQueue_;
    std::vector<Waiter> waiters_;
    std::vector<Waiter> waiting_;
    std::vector<Due> dueGame_, dueReal_, dueWaited_, dueTimed_, dueReady_;
    std::unordered_map<uint64_t, Call> calls_;
    // Per owner, the calls it scheduled. Fired calls leave stale entries that are dropped lazily, so
    // firing stays O(1) however many calls one component has pending.
    struct OwnerCalls {
        std::vector<uint64_t> seqs;
        size_t live = 0;
    };
    std::unordered_map<uint64_t, OwnerCalls> callsByOwner_;
    std::unordered_map<uint64_t, RoutineRecord> routines_;
};

}  // namespace cardgame
