#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/AdTypes.h"
#include "platform/ui/Text.h"

namespace cardgame {

// An advert on the screen: a banner's or MREC's strip, or the full-screen advert, whose countdown
// it keeps written. Its operations are what the advert's own controls do.
class AdView : public Component {
  public:
    std::string unit;
    AdFormat format = AdFormat::Banner;
    Ref<Text> countdown;  // full-screen adverts only

    static void describe(TypeBuilder<AdView>& t);

    void update() override;

    void Click();
    void Close();
    void Skip();
};

}  // namespace cardgame
