#pragma once

#include "platform/scene/Runtime.h"

namespace cardgame {

// Moves its object up and down about where it stood when enabled, so a marker catches the eye.
class Bobbing : public Component {
  public:
    float height = 0.15f;  // metres above and below the rest point
    float period = 1.2f;   // seconds of one full swing

    static void describe(TypeBuilder<Bobbing>& t);

    void onEnable() override;
    void update() override;

  private:
    Vec3 rest{0};
    double elapsed = 0;
};

}  // namespace cardgame
