#include "sim/Commands.h"
#include "sim/Failure.h"

namespace cardgame::sim {

void execute(Session& s, const cmd::Seed& c) { s.seed(c.seed); }

void execute(Session& s, const cmd::Setting& c) { adapters::writeSetting(s.runtime(), c.key, c.value); }

void execute(Session& s, const cmd::Reachable& c) { s.setReachable(c.on); }

// Until the advert stand-in exists these lines are accepted and change nothing.
void execute(Session& s, const cmd::AdsFill& c) { adapters::setAdFill(s.runtime(), c.on); }
void execute(Session& s, const cmd::AdsLatency& c) { adapters::setAdLatency(s.runtime(), c.seconds); }
void execute(Session& s, const cmd::AdsFail& c) { adapters::setAdFailures(s.runtime(), c.count); }

void execute(Session& s, const cmd::Probe& c) {
    if (c.status)
        s.probe().answer(*c.status);
    else
        s.probe().goDown();
    adapters::useProbeServer(s.runtime(), s.probe().url());
}

void execute(Session& s, const cmd::Launch&) { s.launch(); }
void execute(Session& s, const cmd::LoadScene& c) { s.loadScene(c.index); }
void execute(Session& s, const cmd::Relaunch&) { s.relaunch(); }

void execute(Session& s, const cmd::Run& c) { s.runtime().runFor(c.seconds); }
void execute(Session& s, const cmd::Frames& c) { s.runtime().runFrames(c.count); }

void execute(Session& s, const cmd::Pause& c) { s.runtime().setPaused(c.on); }

}  // namespace cardgame::sim
