#pragma once

#include "platform/scene/Runtime.h"

namespace cardgame {

// Fits a scrolling list's content rectangle to its rows whenever the number of rows changes, so the
// list grows downward from its top edge.
class ResizeContent : public Component {
  public:
    // Each row adds this much on top of `spacing`, as the lists of the order screen were laid out.
    static constexpr float kRowGap = 0.04126f;

    Ref<GameObject> content;  // carries the list's RectTransform; its children are the rows
    float spacing = 0;        // height of one row
    int childs = 0;           // the row count at the last fit

    static void describe(TypeBuilder<ResizeContent>& t);

    void update() override;
    void Rezise();
};

}  // namespace cardgame
