#pragma once

#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Runtime.h"

namespace cardgame::autoplay {

// What a player sees: which buttons and panels are shown, the texts on the screen and the amounts of
// money they display, and where a control sits on the screen.
class ScreenReader {
  public:
    explicit ScreenReader(Runtime& runtime) : runtime_(runtime) {}

    // The shown object of that name (or path), first in the scene's order; null when none shows.
    GameObject* find(const std::string& nameOrPath) const;
    bool shown(const std::string& nameOrPath) const { return find(nameOrPath) != nullptr; }
    // The text the object shows; empty when it shows none.
    std::string text(const std::string& nameOrPath) const;
    // A displayed amount ("$64.00", "$ 36.00", "-$2.00") in cents; none when the text is no amount.
    std::optional<long> amount(const std::string& nameOrPath) const;
    // Where a player touches the widget: the middle of its rectangle, when it lies on the screen.
    std::optional<Vec2> centreOf(const GameObject& widget) const;
    // What a press at the point reaches instead of the control; empty when it reaches the control.
    std::string coveredBy(const GameObject& control, Vec2 point) const;
    // A shown button that closes the full-screen advert on top, when its close control shows.
    GameObject* advertClose() const;

    static std::optional<long> parseAmount(const std::string& text);

  private:
    Runtime& runtime_;
};

}  // namespace cardgame::autoplay
