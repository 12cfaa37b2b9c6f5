#include "platform/client/Client.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioService.h"
#include "platform/client/CameraView.h"
#include "platform/client/FramePacer.h"
#include "platform/client/FrameStats.h"
#include "platform/client/ImGuiLayer.h"
#include "platform/client/LaunchTimes.h"
#include "platform/core/ResidentMemory.h"
#include "platform/client/SceneRenderer.h"
#include "platform/client/Screenshot.h"
#include "platform/client/SdlAudioBackend.h"
#include "platform/client/SdlInput.h"
#include "platform/client/WidgetPainter.h"
#include "platform/device/LinkOpener.h"
#include "platform/device/SavingNotice.h"
#include "platform/device/ScreenOrientation.h"
#include "platform/input/Input.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"

namespace cardgame::client {

namespace {

// A scene load lets go of the scene before it, and the new scene's first frames compile their shaders
// and drop the compiler's scratch memory; the allocator keeps such memory for itself unless asked.
// So once a scene has run for a second, what was freed goes back to the system.
class MemoryReturn {
  public:
    static constexpr int kFramesAfterLoad = 60;

    explicit MemoryReturn(Runtime& runtime) : loads_(std::make_shared<int>(0)) {
        runtime.sceneLoadedSignal().add([loads = loads_] { ++*loads; });
    }
    void frameRendered() {
        if (*loads_ != seenLoads_) {
            seenLoads_ = *loads_;
            framesLeft_ = kFramesAfterLoad;
        }
        if (framesLeft_ > 0 && --framesLeft_ == 0) ::malloc_trim(0);
    }

  private:
    std::shared_ptr<int> loads_;  // shared, since the signal outlives the client's session
    int seenLoads_ = 0;
    int framesLeft_ = 0;
};

// Counts the runtime's scene loads, for what the client does once after each.
class SceneLoads {
  public:
    explicit SceneLoads(Runtime& runtime) : loads_(std::make_shared<int>(0)) {
        runtime.sceneLoadedSignal().add([loads = loads_] { ++*loads; });
    }
    // Whether a scene has loaded since the last call.
    bool newScene() {
        if (*loads_ == seen_) return false;
        seen_ = *loads_;
        return true;
    }

  private:
    std::shared_ptr<int> loads_;  // shared, since the signal outlives the client's session
    int seen_ = 0;
};

// The textures the scene's meshes wear, which its first frame needs.
std::vector<std::string> meshTextures(Runtime& runtime) {
    std::vector<std::string> names;
    for (GameObject* object : runtime.sceneObjects(false))
        for (const auto& component : object->components())
            if (const auto* mesh = dynamic_cast<const MeshRenderer*>(component.get()))
                if (mesh->drawn() && !mesh->texture.empty()) names.push_back(mesh->texture);
    return names;
}

class Session {
  public:
    Session(Runtime& runtime, const ClientOptions& options)
        : runtime_(runtime),
          options_(options),
          window_(windowOptions(options)),
          imgui_(window_),
          input_(runtime.service<Input>()),
          widgets_(*imgui_.font(), renderer_.textures()),
          pacer_(pacerFor(options, window_)),
          savingNotice_(runtime),
          memoryReturn_(runtime),
          sceneLoads_(runtime),
          launch_(options.launchedAt),
          replaying_(static_cast<bool>(options.replay)) {
        renderer_.useFont(*imgui_.font(), imgui_.fontAtlas());
        updateViewport();
    }

    int run();
    LaunchTimes& launch() { return launch_; }

  private:
    static WindowOptions windowOptions(const ClientOptions& options) {
        WindowOptions w = options.window;
        if (!options.screenshot.empty()) {
            w.vsync = false;
            w.allowInvisible = true;
        }
        if (options.fps) w.vsync = false;
        return w;
    }
    static FramePacer pacerFor(const ClientOptions& options, const Window& window) {
        // A screenshot is rendered on the virtual clock, as fast as the machine goes.
        if (!options.screenshot.empty()) return FramePacer(0, false);
        if (options.fps) return FramePacer(*options.fps, false);
        return FramePacer(window.refreshRate(), window.vsync());
    }

    void handleEvents();
    void handle(const SDL_Event& event);
    // Follows the orientation the game asks for, fits the game's view into the drawable and tells the
    // runtime's Screen its size.
    void updateViewport();
    ScreenMapping mapping() const;
    void pauseSpeakers(bool paused) {
        // A backend without speakers, such as the recorder, fails the cast and is left as it is.
        if (auto* speakers = dynamic_cast<SdlAudioBackend*>(&runtime_.service<AudioService>().backend()))
            speakers->setPaused(paused);
    }
    void drawFrame();

    Runtime& runtime_;
    const ClientOptions& options_;
    Window window_;
    ImGuiLayer imgui_;
    SceneRenderer renderer_;
    SdlInput input_;
    WidgetPainter widgets_;
    Viewport viewport_;
    bool mouseInside_ = true;
    FrameStats frames_, updates_;
    FrameStats drawCalls_, triangles_;  // the scene renderer's, per frame
    FramePacer pacer_;
    SavingNotice savingNotice_;
    MemoryReturn memoryReturn_;
    SceneLoads sceneLoads_;
    LaunchTimes launch_;
    bool closed_ = false;
    bool focused_ = true;
    int aspectWidth_ = 16, aspectHeight_ = 9;
    bool replaying_;
};

int Session::run() {
    const bool capture = !options_.screenshot.empty();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    int rendered = 0;
    while (!closed_ && !runtime_.quitting()) {
        handleEvents();
        if (closed_) break;
        if (!focused_ && !capture) {
            // In the background the game does not run; wait for the window to come back.
            SDL_WaitEventTimeout(nullptr, 100);
            last = SDL_GetPerformanceCounter();
            continue;
        }

        const Uint64 start = SDL_GetPerformanceCounter();
        const double interval = static_cast<double>(start - last) / frequency;
        last = start;
        if (rendered > 0) frames_.add(interval);

        std::optional<double> replayed;
        if (replaying_ && !(replayed = options_.replay())) {
            replaying_ = false;
            std::printf("cardgame: the replay is over after %d frames; play on\n", rendered);
            std::fflush(stdout);
        }
        updateViewport();
        if (options_.beforeFrame) options_.beforeFrame();
        if (runtime_.quitting()) break;
        runtime_.frame(replayed ? *replayed : capture ? runtime_.options().frameDelta : interval);
        updates_.add(static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency);
        // What the player must be told that the game itself does not show.
        savingNotice_.check();
        if (auto* links = runtime_.findService<LinkOpener>()) links->poll();

        if (sceneLoads_.newScene()) {
            renderer_.textures().paintAhead(meshTextures(runtime_));
            // The painters' canvases were freed into their own threads' allocator arenas, which
            // would hold them until the trim a second on: they go back now.
            ::malloc_trim(0);
        }
        drawFrame();
        drawCalls_.add(renderer_.lastFrame().drawCalls);
        triangles_.add(renderer_.lastFrame().triangles);
        ++rendered;
        memoryReturn_.frameRendered();
        // A screenshot's frames are never swapped: the first is done once the GPU has finished it.
        if (capture && !launch_.framePresented()) {
            glFinish();
            launch_.framePresented(LaunchTimes::Clock::now());
        }
        if (capture && rendered >= options_.frames) {
            int width = 0, height = 0;
            window_.drawableSize(width, height);
            writeScreenshot(options_.screenshot, width, height);
            std::printf("cardgame: wrote %s (%dx%d, frame %d)\n", options_.screenshot.string().c_str(), width,
                        height, rendered);
            runtime_.quit();
            break;
        }
        window_.swap();
        launch_.framePresented(LaunchTimes::Clock::now());
        const auto wait = pacer_.frameEnded(FramePacer::Clock::now());
        if (wait > FramePacer::Clock::duration::zero()) std::this_thread::sleep_for(wait);
    }
    if (!runtime_.quitting()) runtime_.quit();
    if (options_.printFps) {
        std::printf("%s\n", frames_.summary("frame time").c_str());
        std::printf("%s\n", updates_.summary("game update").c_str());
        std::printf("%s\n", launch_.summary().c_str());
        std::printf("%s\n", ResidentMemory::ofThisProcess().summary().c_str());
        std::printf(
            "scene drawn with %.0f draw calls and %.0f triangles a frame at the median (at most %.0f "
            "and %.0f)\n",
            drawCalls_.percentile(50), triangles_.percentile(50), drawCalls_.percentile(100),
            triangles_.percentile(100));
    }
    // Before the graphics driver's exit handlers run (and a leak checker's, in debug builds).
    std::fflush(stdout);
    return 0;
}

void Session::handleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
}

void Session::handle(const SDL_Event& event) {
    imgui_.processEvent(event);
    int windowWidth = 0, windowHeight = 0, width = 0, height = 0;
    window_.size(windowWidth, windowHeight);
    window_.drawableSize(width, height);
    const Vec2 pixelsPerPoint(static_cast<float>(width) / static_cast<float>(std::max(1, windowWidth)),
                              static_cast<float>(height) / static_cast<float>(std::max(1, windowHeight)));
    switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT) &&
                !event.key.repeat) {
                window_.toggleFullscreen();
                return;
            }
            if (!replaying_) input_.handle(event, viewport_, pixelsPerPoint, height);
            break;
        case SDL_WINDOWEVENT:
            // A screenshot run is not paused by where the focus happens to be, nor a replay (which
            // carries its own pauses).
            if (!options_.screenshot.empty() || replaying_) break;
            if (event.window.event == SDL_WINDOWEVENT_ENTER) mouseInside_ = true;
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) mouseInside_ = false;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                focused_ = false;
                input_.releaseAll();
                runtime_.setPaused(true);
                pauseSpeakers(true);
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                focused_ = true;
                pauseSpeakers(false);
                runtime_.setPaused(false);
            } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED && !focused_) {
                // The game is not running, but the window still shows where it stopped.
                updateViewport();
                drawFrame();
                window_.swap();
            }
            break;
        default:
            if (!replaying_) input_.handle(event, viewport_, pixelsPerPoint, height);
            break;
    }
}

void Session::updateViewport() {
    const bool landscape = runtime_.service<ScreenOrientation>().landscape();
    const int aspectWidth = landscape ? 16 : 9, aspectHeight = landscape ? 9 : 16;
    if (aspectWidth != aspectWidth_) {
        aspectWidth_ = aspectWidth;
        aspectHeight_ = aspectHeight;
        window_.reshape(aspectWidth_, aspectHeight_);
    }
    int width = 0, height = 0;
    window_.drawableSize(width, height);
    viewport_ = Viewport::fit(width, height, aspectWidth_, aspectHeight_);
    // A replay sets the screen's size as it was recorded.
    if (!replaying_) runtime_.service<Screen>().setSize(viewport_.width, viewport_.height);
}

void Session::drawFrame() {
    int width = 0, height = 0;
    window_.drawableSize(width, height);
    // glClear obeys the scissor test, so a test left on would clear only part of the drawable. The
    // black also covers what lies outside the viewport, which forms the bars.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    renderer_.render(runtime_, CameraView::of(runtime_), viewport_);

    imgui_.beginFrame();
    widgets_.paint(runtime_, *imgui_.drawList(), mapping(), runtime_.service<Input>().pointerPosition(),
                   mouseInside_ && options_.screenshot.empty());
    imgui_.endFrame();
}

ScreenMapping Session::mapping() const {
    int windowWidth = 0, windowHeight = 0, width = 0, height = 0;
    window_.size(windowWidth, windowHeight);
    window_.drawableSize(width, height);
    ScreenMapping m;
    // Turns a y counted from the bottom into one counted from the top: in a drawable 1000 high, a
    // viewport at y 0 and 900 high starts 100 down.
    m.origin = Vec2(viewport_.x, height - viewport_.y - viewport_.height);
    m.size = Vec2(viewport_.width, viewport_.height);
    m.pixelsPerPoint = Vec2(static_cast<float>(width) / static_cast<float>(std::max(1, windowWidth)),
                            static_cast<float>(height) / static_cast<float>(std::max(1, windowHeight)));
    return m;
}

}  // namespace

int runClient(Runtime& runtime, const ClientOptions& options, const std::function<void(Runtime&)>& begin) {
    // SDL's last subsystem (and its desktop bus connection) goes only with SDL_Quit.
    struct SdlQuit {
        ~SdlQuit() { SDL_Quit(); }
    } sdlQuit;
    Session session(runtime, options);
    AudioService& audio = runtime.service<AudioService>();
    if (auto speakers = SdlAudioBackend::open()) audio.setBackend(std::move(speakers));
    // The speakers go before SDL does; what plays while the runtime winds down is only recorded.
    struct SpeakersOff {
        AudioService& audio;
        ~SpeakersOff() { audio.setBackend(nullptr); }
    } speakersOff{audio};
    session.launch().windowReady(LaunchTimes::Clock::now());
    begin(runtime);
    session.launch().sceneLoaded(LaunchTimes::Clock::now());
    return session.run();
}

}  // namespace cardgame::client
