#pragma once

// What each script command does. Setup and flow in SetupCommands.cpp and RunUntilCommand.cpp, acting
// in ActionCommands.cpp, raw input and frames in InputCommands.cpp, checking in CheckCommands.cpp. A
// command that cannot be carried out throws Failure.

#include "sim/Command.h"
#include "sim/Session.h"

namespace cardgame::sim {

void execute(Session& s, const cmd::Seed& c);
void execute(Session& s, const cmd::Setting& c);
void execute(Session& s, const cmd::Reachable& c);
void execute(Session& s, const cmd::AdsFill& c);
void execute(Session& s, const cmd::AdsLatency& c);
void execute(Session& s, const cmd::AdsFail& c);
void execute(Session& s, const cmd::Probe& c);
void execute(Session& s, const cmd::Launch& c);
void execute(Session& s, const cmd::LoadScene& c);
void execute(Session& s, const cmd::Relaunch& c);
void execute(Session& s, const cmd::Quit& c);
void execute(Session& s, const cmd::Run& c);
void execute(Session& s, const cmd::RunUntil& c);
void execute(Session& s, const cmd::Frames& c);
void execute(Session& s, const cmd::Pause& c);

void execute(Session& s, const cmd::Press& c);
void execute(Session& s, const cmd::PressFor& c);
void execute(Session& s, const cmd::Tap& c);
void execute(Session& s, const cmd::Aim& c);
void execute(Session& s, const cmd::Look& c);
void execute(Session& s, const cmd::Drag& c);
void execute(Session& s, const cmd::Type& c);
void execute(Session& s, const cmd::Slide& c);
void execute(Session& s, const cmd::Key& c);
void execute(Session& s, const cmd::Call& c);
void execute(Session& s, const cmd::Move& c);
void execute(Session& s, const cmd::MoveNear& c);
void execute(Session& s, const cmd::Set& c);

// In InputCommands.cpp.
void execute(Session& s, const cmd::PointerDown& c);
void execute(Session& s, const cmd::PointerMove& c);
void execute(Session& s, const cmd::PointerUp& c);
void execute(Session& s, const cmd::Wheel& c);
void execute(Session& s, const cmd::KeyDown& c);
void execute(Session& s, const cmd::KeyUp& c);
void execute(Session& s, const cmd::TextInput& c);
void execute(Session& s, const cmd::ScreenSize& c);
void execute(Session& s, const cmd::Frame& c);
void execute(Session& s, const cmd::AdsClose& c);

void execute(Session& s, const cmd::ExpectSetting& c);
void execute(Session& s, const cmd::ExpectText& c);
void execute(Session& s, const cmd::ExpectActive& c);
void execute(Session& s, const cmd::ExpectField& c);
void execute(Session& s, const cmd::ExpectLog& c);
void execute(Session& s, const cmd::ExpectLogCount& c);
void execute(Session& s, const cmd::ExpectCue& c);
void execute(Session& s, const cmd::ExpectScene& c);
// In PathCommands.cpp.
void execute(Session& s, const cmd::ExpectPath& c);
void execute(Session& s, const cmd::ExpectCount& c);
void execute(Session& s, const cmd::ExpectOrientation& c);
void execute(Session& s, const cmd::ExpectLink& c);
void execute(Session& s, const cmd::ExpectNoLink& c);
void execute(Session& s, const cmd::ExpectToast& c);
void execute(Session& s, const cmd::ExpectVibrations& c);
void execute(Session& s, const cmd::Clear& c);
void execute(Session& s, const cmd::ClearLog& c);

}  // namespace cardgame::sim
