#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Runtime.h"

namespace cardgame::testing {

// A headless run for tests: a fresh Runtime over its own temporary data directory, driven by
// virtual frames of 1/60 s.
class World {
public:
    explicit World(RuntimeOptions options = {});
    ~World();

    Runtime& runtime() { return *runtime_; }
    Runtime* operator->() { return runtime_.get(); }

    void frames(int count) { runtime_->runFrames(count); }
    void run(double seconds) { runtime_->runFor(seconds); }
    GameObject& object(std::string name = "Object", GameObject* parent = nullptr) {
        return runtime_->createObject(std::move(name), parent);
    }

    // Quits and starts a new run over the same data directory: a relaunch.
    void relaunch();
    const std::filesystem::path& dataDir() const { return dataDir_; }

private:
    RuntimeOptions options_;
    std::filesystem::path dataDir_;
    bool ownsDataDir_ = false;
    std::unique_ptr<Runtime> runtime_;
};

// Writes every lifecycle call it gets into a shared list, as "name:call".
class Recorder : public Component {
public:
    std::string label;
    std::shared_ptr<std::vector<std::string>> calls;

    Recorder(std::string label, std::shared_ptr<std::vector<std::string>> calls)
        : label(std::move(label)), calls(std::move(calls)) {}

    static void describe(TypeBuilder<Recorder>& t) {
        t.name("Recorder");
        t.operation("Ping", &Recorder::Ping);
        t.operation("Pong", &Recorder::Pong);
    }

    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void fixedUpdate() override { note("fixedUpdate"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("lateUpdate"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }
    void onApplicationPause(bool paused) override { note(paused ? "pause:true" : "pause:false"); }
    void onApplicationQuit() override { note("quit"); }
    void Ping() { note("Ping"); }
    void Pong() { note("Pong"); }

    void note(const std::string& what) { calls->push_back(label + ":" + what); }
};

}  // namespace cardgame::testing
