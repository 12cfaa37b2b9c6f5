#include <SDL.h>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>

#include "platform/audio/AudioService.h"
#include "platform/client/Client.h"
#include "platform/client/ClientTestScene.h"
#include "platform/client/SdlAudioBackend.h"
#include "platform/device/ScreenOrientation.h"
#include "platform/input/Input.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

// Plays the player's part from inside the game: on each frame it may push window events, which the
// client handles before the next frame.
class Driver : public Component {
  public:
    std::function<void(uint64_t frame)> onFrame;
    // Passes the runtime's frame count, so onFrame must be set before the first update.
    void update() override { onFrame(runtime().clock().frameCount()); }
};

// SDL_PushEvent copies the event into its queue, so temporaries can be passed; the cast is needed
// because its parameter is not const. A failed assertion here leaves this helper but not the test
// that called it.
void push(const SDL_Event& event) {
    ASSERT_EQ(SDL_PushEvent(const_cast<SDL_Event*>(&event)), 1) << SDL_GetError();
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    // The window is found through the current GL context, which belongs to a thread, so these
    // builders have to run on the thread of the client loop.
    e.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    return e;
}

SDL_Event mouseButton(Uint32 type, Vec2 at) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<int>(at.x);
    e.button.y = static_cast<int>(at.y);
    e.button.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    return e;
}

// The real client loop, in this process, on SDL's offscreen video driver and silent audio driver: a
// click on a button, typing into a field, the window losing and regaining focus, the game turning the
// screen to portrait, Alt+Enter, and closing the window.
TEST(ClientSession, PlayerInputFocusOrientationAndClosingReachTheGame) {
    // The drivers are chosen before the client starts, as SDL reads these variables when its
    // subsystems initialise. The last argument replaces a value already set.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    RuntimeOptions windowed;
    windowed.headless = false;
    World world(windowed);
    auto calls = std::make_shared<std::vector<std::string>>();
    client::addTestScene(world.runtime());

    // These locals are declared outside the callbacks because the frame callback writes them while
    // the client runs and the checks read them after it has returned.
    int clicks = 0;
    uint64_t pausedAt = 0, resumedAt = 0;
    bool speakers = false;
    Vec2 portraitWindow{0}, portraitScreen{0};
    std::string shopName;
    bool fullscreen = false, returnReachedGame = true;
    std::thread refocus;

    client::ClientOptions options;
    options.window.allowInvisible = true;
    auto begin = [&](Runtime& runtime) {
        runtime.loadSceneNow(client::kTestSceneIndex);
        GameObject& play = *runtime.findByName("PlayButton");
        play.getComponent<Button>()->onClick.listen([&] { ++clicks; });
        GameObject& probe = runtime.createObject("Probe");
        probe.addComponent<Recorder>("probe", calls);
        // This callback runs on later frames, after begin has returned. What it uses from begin,
        // play and runtime, are references to objects that live on in the game.
        probe.addComponent<Driver>().onFrame = [&, &runtime = runtime](uint64_t frame) {
            const Vec2 button = play.getComponent<RectTransform>()->screenRect().center();
            const Vec2 field =
                runtime.findByName("ShopName")->getComponent<RectTransform>()->screenRect().center();
            // Remembers the backend seen during the session, since the checks run only once the
            // loop is over.
            speakers = speakers ||
                       dynamic_cast<client::SdlAudioBackend*>(&runtime.service<AudioService>().backend());
            // A press pushed on frame 3 is handled before frame 4, and the release from frame 6
            // before frame 7, so the button is held over several frames and gives one click.
            if (frame == 3) push(mouseButton(SDL_MOUSEBUTTONDOWN, button));
            if (frame == 6) push(mouseButton(SDL_MOUSEBUTTONUP, button));
            if (frame == 7) push(mouseButton(SDL_MOUSEBUTTONDOWN, field));
            // Press, release with text, and reading the field take three successive frames: the
            // press has been handled before the text is queued, and the text before the field is
            // read on frame 9.
            if (frame == 8) {
                push(mouseButton(SDL_MOUSEBUTTONUP, field));
                SDL_Event typed{};
                typed.type = SDL_TEXTINPUT;
                std::snprintf(typed.text.text, sizeof typed.text.text, "%s", "!");
                push(typed);
            }
            if (frame == 9) shopName = runtime.findByName("ShopName")->getComponent<InputField>()->text();
            if (frame == 10) {
                pausedAt = frame;
                // Queued before the thread starts, so the loss of focus comes ahead of its return.
                // The return needs a thread because no frame runs in the background to push it.
                // Its event is built here, on the thread with the GL context, and the thread only
                // sends it.
                push(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
                // Comes back while the game waits in the background.
                refocus = std::thread([event = windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(150));
                    SDL_PushEvent(const_cast<SDL_Event*>(&event));
                });
            }
            if (frame == 11) {
                resumedAt = frame;
                // Two frames pass before the window is measured on frame 13, which gives the
                // client time to apply the new orientation.
                runtime.service<ScreenOrientation>().set(Orientation::Portrait);
            }
            if (frame == 13) {
                int w = 0, h = 0;
                SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &w, &h);
                portraitWindow = Vec2(w, h);
                portraitScreen = runtime.service<Screen>().size();
                SDL_Event key{};
                key.type = SDL_KEYDOWN;
                key.key.state = SDL_PRESSED;
                key.key.keysym.sym = SDLK_RETURN;
                key.key.keysym.scancode = SDL_SCANCODE_RETURN;
                // Alt is carried as a modifier of the Return press, so no separate Alt key event
                // is sent.
                key.key.keysym.mod = KMOD_LALT;
                key.key.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
                push(key);
            }
            if (frame == 14) {
                // SDL's desktop fullscreen flag includes this bit, so the test accepts either kind
                // of fullscreen.
                fullscreen = SDL_GetWindowFlags(SDL_GL_GetCurrentWindow()) & SDL_WINDOW_FULLSCREEN;
                // No release is pushed for Return, so if the game had received the press, the key
                // would still be held here.
                returnReachedGame = runtime.service<Input>().keyHeld("Return");
            }
            if (frame == 15) {
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                push(quit);
            }
        };
    };
    {
#if defined(__SANITIZE_ADDRESS__)
        // The GL driver and the desktop bus keep allocations for the life of the process.
        __lsan::ScopedDisabler driversKeepTheirMemory;
#endif
        // Blocks until the quit event from frame 15 has been handled; 0 is the result of a normal
        // end.
        EXPECT_EQ(client::runClient(world.runtime(), options, begin), 0);
    }
    // The thread exists only if frame 10 was reached. It has to be joined before its object is
    // destroyed, because destroying a joinable std::thread ends the process.
    if (refocus.joinable()) refocus.join();

    EXPECT_EQ(clicks, 1) << "a press and release over the button";
    EXPECT_EQ(shopName, "My card shop!") << "a press on the field, then typing";
    EXPECT_TRUE(speakers) << "the game played through SDL, not the recorder";
    EXPECT_EQ(resumedAt, pausedAt + 1) << "no frame runs while the window is in the background";
    EXPECT_TRUE(fullscreen) << "Alt+Enter";
    EXPECT_FALSE(returnReachedGame) << "Alt+Enter belongs to the window, not the game";
    // The width follows from the height: 720 * 9 / 16 = 405.
    EXPECT_EQ(portraitWindow, Vec2(405, 720)) << "the window keeps its height and turns 9:16";
    EXPECT_EQ(portraitScreen, Vec2(405, 720)) << "the layout follows the window";
    // The recorder notes other callbacks as well, so the list is reduced to pause and quit before
    // their order is compared.
    std::vector<std::string> lifecycle;
    for (const auto& c : *calls)
        if (c.find("pause") != std::string::npos || c.find("quit") != std::string::npos)
            lifecycle.push_back(c);
    EXPECT_EQ(lifecycle, (std::vector<std::string>{"probe:pause:true", "probe:pause:false", "probe:quit"}));
    EXPECT_TRUE(world->quitting());
}

}  // namespace
}  // namespace cardgame::testing
