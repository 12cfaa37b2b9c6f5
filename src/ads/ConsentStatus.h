#pragma once

#include <string>

#include "platform/scene/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace cardgame {

// Shows which consent answer is in force where the player can change it: a line that says so, and the
// button of that answer in its own colour while the other one is greyed. It reads the saved answer
// each time its object is shown and when told to after a press.
class ConsentStatus : public Component {
  public:
    Ref<Text> statusTxt;
    Ref<Image> allowButton;
    Ref<Image> withdrawButton;
    std::string allowedText;
    std::string withdrawnText;
    Vec4 allowColour{1};
    Vec4 withdrawColour{1};
    Vec4 idleColour{0.6f, 0.6f, 0.65f, 1};

    static void describe(TypeBuilder<ConsentStatus>& t);

    void onEnable() override;

    void Refresh();
};

}  // namespace cardgame
