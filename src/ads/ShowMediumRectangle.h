#pragma once

#include "platform/scene/Runtime.h"

namespace cardgame {

// Marks where a screen would hold a medium rectangle advert; it does nothing.
class ShowMediumRectangle : public Component {
  public:
    static void describe(TypeBuilder<ShowMediumRectangle>& t) { t.name("ShowMediumRectangle"); }
};

}  // namespace cardgame
