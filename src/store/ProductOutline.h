#pragma once

#include "platform/render/Outline.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

// Switches and colours one product's outline. Nothing in the game calls it; the scene may.
class ProductOutline : public Component {
  public:
    Ref<Outline> productOutline;

    static void describe(TypeBuilder<ProductOutline>& t);

    void OutlineSetUp(const Vec4& c, bool en);
};

}  // namespace cardgame
