#pragma once

#include <map>
#include <string>

#include "platform/scene/Ref.h"
#include "platform/services/AdTypes.h"

namespace cardgame {

class GameObject;
class Runtime;

// How the stand-in's adverts appear: widgets on a canvas of their own above every other layer,
// kept across scene loads. A banner or MREC is a strip at its screen anchor, shown while the unit
// is shown and has a creative; a full-screen advert covers the screen with its title, a countdown
// and, once the countdown is over, its close control (a rewarded video also offers a skip control
// during the countdown). Everything under it takes no pointer while it covers the screen.
class AdScreen {
  public:
    explicit AdScreen(Runtime& runtime) : runtime_(runtime) {}

    struct ViewLook {
        AdFormat format = AdFormat::Banner;
        AdPosition position = AdPosition::TopCenter;
        float width = 320;
        bool shown = false;
        std::string label;
    };
    // Creates the unit's strip the first time, then updates it.
    void updateView(const std::string& unit, const ViewLook& look);

    void openFullScreen(AdFormat format, const std::string& unit, const std::string& title);
    void countdownOver();
    void closeFullScreen();

    // The canvas, null until the first advert appears.
    Ref<GameObject> root() const { return root_; }
    Ref<GameObject> fullScreen() const { return fullScreen_; }

  private:
    GameObject& ensureRoot();

    Runtime& runtime_;
    Ref<GameObject> root_;
    std::map<std::string, Ref<GameObject>> views_;
    Ref<GameObject> fullScreen_;
    Ref<GameObject> close_;
    Ref<GameObject> skip_;
};

}  // namespace cardgame
