/*
 * Keeps delayed calls and suspended routines as time-ordered work that runDue() carries out.
 * schedule() stores a call in calls_ and pushes a queue entry for it; start() runs a routine
 * through resume() up to its first wait, which arm() records as a queue entry or a waiter.
 * runDue() gathers what is due before running it, so work added on the way waits for a later step.
 * Cancelling or stopping leaves queue entries behind, so an entry is checked against calls_ or
 * routines_ before it acts.
 */
#include "platform/schedule/Scheduler.h"

#include <algorithm>
#include <iterator>

namespace cardgame {

// start() took these coroutine frames out of their Routine objects, so the records are what must
// free them, including awaiting routines further down each stack.
Scheduler::~Scheduler() {
    for (auto& [id, record] : routines_)
        for (auto handle : record.stack) handle.destroy();
}

void Scheduler::schedule(Handle owner, std::string name, double delaySeconds, std::function<void()> call,
                         bool realTime) {
    // Calls and routine waits draw from one counter, so seq breaks ties between them as well. The
    // queue entry pushed below carries routine 0, which marks it as a call.
    const uint64_t seq = nextSeq_++;
    calls_.emplace(seq, Call{owner.key(), std::move(name), std::move(call)});
    OwnerCalls& mine = callsByOwner_[owner.key()];
    mine.seqs.push_back(seq);
    ++mine.live;
    (realTime ? realQueue_ : gameQueue_).push({now(realTime) + delaySeconds, seq, 0, 0});
}

// Erases the calls but not their queue entries; runDue() later finds no call under the seq and
// moves on.
void Scheduler::cancel(Handle owner, std::string_view name) {
    auto mine = callsByOwner_.find(owner.key());
    if (mine == callsByOwner_.end()) return;
    std::erase_if(mine->second.seqs, [&](uint64_t seq) {
        auto call = calls_.find(seq);
        if (call == calls_.end()) return true;  // already fired
        if (call->second.name != name) return false;
        calls_.erase(call);
        return true;
    });
    // The erase dropped the stale numbers along with the cancelled ones, so what remains in the
    // list is exactly the live calls.
    mine->second.live = mine->second.seqs.size();
    if (mine->second.seqs.empty()) callsByOwner_.erase(mine);
}

void Scheduler::cancelAll(Handle owner) {
    auto mine = callsByOwner_.find(owner.key());
    if (mine == callsByOwner_.end()) return;
    for (uint64_t seq : mine->second.seqs) calls_.erase(seq);
    callsByOwner_.erase(mine);
}

bool Scheduler::isPending(Handle owner, std::string_view name) const {
    auto mine = callsByOwner_.find(owner.key());
    if (mine == callsByOwner_.end()) return false;
    return std::any_of(mine->second.seqs.begin(), mine->second.seqs.end(), [&](uint64_t seq) {
        auto call = calls_.find(seq);
        return call != calls_.end() && call->second.name == name;
    });
}

// Called for a call about to run. The seq stays in the owner's list until a compaction: with 40
// entries and 20 live, this call leaves 19 live, and 40 > 32 and 40 > 38 trigger one. At 20 live
// left, 40 > 40 is false and the list stays.
void Scheduler::forget(uint64_t owner, uint64_t seq) {
    calls_.erase(seq);
    auto mine = callsByOwner_.find(owner);
    if (mine == callsByOwner_.end()) return;
    OwnerCalls& calls = mine->second;
    if (--calls.live == 0) {
        callsByOwner_.erase(mine);
    } else if (calls.seqs.size() > 32 && calls.seqs.size() > 2 * calls.live) {
        std::erase_if(calls.seqs, [&](uint64_t s) { return !calls_.contains(s); });
    }
}

// The returned id may already be finished if the body never waits. An exception from the body
// before its first wait leaves through this call.
RoutineHandle Scheduler::start(Handle owner, Routine routine) {
    Routine::Handle handle = routine.release();
    if (!handle) return {};
    const uint64_t id = nextRoutine_++;
    // Registered before it runs, because resume() works by id and the body may already call
    // stopAll() on its owner.
    routines_.emplace(id, RoutineRecord{owner.key(), {handle}, 0, false});
    resume(id);
    return {id};
}

void Scheduler::stop(RoutineHandle routine) {
    auto it = routines_.find(routine.id);
    if (it == routines_.end()) return;
    // A routine cannot be torn down while its own code is on the stack; resume() finishes the job.
    if (std::find(runningStack_.begin(), runningStack_.end(), routine.id) != runningStack_.end()) {
        it->second.stopped = true;
        return;
    }
    finish(routine.id);
}

void Scheduler::stopAll(Handle owner) {
    // The ids are copied first because stop() can erase from the map being walked.
    std::vector<uint64_t> ids;
    for (const auto& [id, record] : routines_)
        if (record.owner == owner.key()) ids.push_back(id);
    for (uint64_t id : ids) stop({id});
}

void Scheduler::finish(uint64_t id) {
    auto it = routines_.find(id);
    if (it == routines_.end()) return;
    for (auto handle : it->second.stack) handle.destroy();
    routines_.erase(it);
}

// Runs the innermost coroutine until the routine waits or ends. If A awaits B, the stack goes from
// {A} to {A, B} and B starts at once; when B ends, the stack is {A} again and A goes on in the
// same call.
void Scheduler::resume(uint64_t id) {
    while (true) {
        auto it = routines_.find(id);
        if (it == routines_.end()) return;
        Routine::Handle handle = it->second.stack.back();

        runningStack_.push_back(id);
        handle.resume();
        runningStack_.pop_back();

        // The body may have started routines (the map may have moved) or stopped this one.
        it = routines_.find(id);
        // The entry still exists: while the id is on runningStack_, stop() flags the record
        // instead of erasing it.
        RoutineRecord& record = it->second;
        if (record.stopped) return finish(id);
        // The error is copied out of the promise because finish() destroys the frame holding it.
        // An error in an awaited routine ends the whole stack; the awaiting routine is not resumed
        // to catch it.
        if (auto error = handle.promise().error) {
            finish(id);
            std::rethrow_exception(error);
        }
        if (handle.done()) {
            handle.destroy();
            record.stack.pop_back();
            if (record.stack.empty()) {
                routines_.erase(it);
                return;
            }
            continue;  // the awaiting routine goes on at once
        }
        // Taking the request out leaves Kind::None behind, so an old wait cannot be read again at
        // the next suspension.
        WaitRequest request = std::exchange(handle.promise().request, {});
        if (request.kind == WaitRequest::Kind::Child) {
            record.stack.push_back(Routine::Handle::from_address(request.child.address()));
            continue;
        }
        arm(id, record, std::move(request));
        return;
    }
}

void Scheduler::arm(uint64_t id, RoutineRecord& record, WaitRequest request) {
    // A new token makes entries from earlier waits of this routine void; runDue() compares it
    // before resuming.
    const uint64_t token = ++record.wakeToken;
    const uint64_t seq = nextSeq_++;
    switch (request.kind) {
        case WaitRequest::Kind::GameSeconds:
            gameQueue_.push({clock_.time() + request.seconds, seq, id, token});
            break;
        case WaitRequest::Kind::RealSeconds:
            realQueue_.push({clock_.realTime() + request.seconds, seq, id, token});
            break;
        case WaitRequest::Kind::Until:
            // The arming time serves as the due time of a waiter, which places it among timed
            // entries once its condition holds.
            waiters_.push_back({id, token, clock_.time(), seq, clock_.frameCount(), std::move(request.condition)});
            break;
        default:
            waiters_.push_back({id, token, clock_.time(), seq, clock_.frameCount(), {}});
            break;
    }
}

void Scheduler::runDue() {
    // The lists are members so their capacity carries from frame to frame.
    dueGame_.clear();
    dueReal_.clear();
    dueWaited_.clear();
    auto drain = [](Queue& queue, double current, std::vector<Due>& out) {
        // The tolerance absorbs rounding: an entry due at 0.30000000000000004 still runs when the
        // clock reads 0.3.
        while (!queue.empty() && queue.top().due <= current + kEpsilon) {
            out.push_back(queue.top());
            queue.pop();
        }
    };
    drain(gameQueue_, clock_.time(), dueGame_);
    drain(realQueue_, clock_.realTime(), dueReal_);

    // Conditions may start routines that add to waiters_, so the loop walks a separate list and
    // puts those not yet due back.
    waiting_.swap(waiters_);
    for (auto& w : waiting_) {
        // A stopped routine's condition may reach into a destroyed component: never ask it.
        if (!routines_.contains(w.routine)) continue;
        // Without a condition, a wait armed in frame 7 is due once the count reaches 8, even if
        // this step runs later in frame 7.
        const bool due = w.condition ? w.condition() : clock_.frameCount() > w.frame;
        if (due)
            dueWaited_.push_back({w.since, w.seq, w.routine, w.token});
        else
            waiters_.push_back(std::move(w));
    }
    waiting_.clear();

    // Each source is already in (due, seq) order, so merging them keeps the whole step in order
    // without a sort.
    auto before = [](const Due& a, const Due& b) { return b > a; };
    // When no timed entry is due, the waited list is used as it is and both merges are skipped.
    const std::vector<Due>* ready = &dueWaited_;
    if (!dueGame_.empty() || !dueReal_.empty()) {
        dueTimed_.clear();
        std::merge(dueGame_.begin(), dueGame_.end(), dueReal_.begin(), dueReal_.end(), std::back_inserter(dueTimed_),
                   before);
        dueReady_.clear();
        std::merge(dueTimed_.begin(), dueTimed_.end(), dueWaited_.begin(), dueWaited_.end(),
                   std::back_inserter(dueReady_), before);
        ready = &dueReady_;
    }

    for (const Due& item : *ready) {
        if (item.routine == 0) {
            auto call = calls_.find(item.seq);
            if (call == calls_.end()) continue;  // cancelled
            // The function is moved out and its call forgotten before it runs, so it may schedule
            // its own name again, and isPending() no longer counts the call being run.
            auto fn = std::move(call->second.fn);
            forget(call->second.owner, item.seq);
            fn();
        } else {
            auto record = routines_.find(item.routine);
            // An earlier item of this same step may have stopped the routine, so it is looked up
            // again here.
            if (record == routines_.end() || record->second.wakeToken != item.token) continue;
            resume(item.routine);
        }
    }
}

}  // namespace cardgame
