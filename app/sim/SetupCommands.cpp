#include "sim/Commands.h"
#include "sim/Failure.h"

namespace cardgame::sim {

void execute(Session& s, const cmd::Seed& c) {
    s.seed(c.seed);
}

void execute(Session& s, const cmd::Setting& c) {
    // The Session keeps no copy of the value, so startRun does not write it again.
    adapters::writeSetting(s.runtime(), c.key, c.value);
}

void execute(Session& s, const cmd::Reachable& c) {
    s.setReachable(c.on);
}

void execute(Session& s, const cmd::AdsFill& c) {
    s.setAdFill(c.on);
}
void execute(Session& s, const cmd::AdsLatency& c) {
    s.setAdLoadSeconds(c.seconds);
}
void execute(Session& s, const cmd::AdsFail& c) {
    s.failAdLoads(c.count);
}

// Every run of the script asks the runner's server; this changes what it answers.
void execute(Session& s, const cmd::Probe& c) {
    // A command without a status takes the server down; one with a status, such as 503, makes it
    // answer with that.
    if (c.status)
        s.probe().answer(*c.status);
    else
        s.probe().goDown();
}

void execute(Session& s, const cmd::Launch&) {
    s.launch();
}
void execute(Session& s, const cmd::LoadScene& c) {
    s.loadScene(c.index);
}
void execute(Session& s, const cmd::Relaunch&) {
    s.relaunch();
}

void execute(Session& s, const cmd::Quit&) {
    if (s.runtime().quitting()) throw Failure("the application has quit already (relaunch starts it again)");
    s.runtime().quit();
}

void execute(Session& s, const cmd::Run& c) {
    s.runtime().runFor(c.seconds);
}
void execute(Session& s, const cmd::Frames& c) {
    s.runtime().runFrames(c.count);
}

void execute(Session& s, const cmd::Pause& c) {
    s.runtime().setPaused(c.on);
}

}  // namespace cardgame::sim
