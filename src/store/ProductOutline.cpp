#include "store/ProductOutline.h"

namespace cardgame {

void ProductOutline::describe(TypeBuilder<ProductOutline>& t) {
    t.name("ProductOutline");
    t.field("productOutline", &ProductOutline::productOutline);
}

void ProductOutline::OutlineSetUp(const Vec4& c, bool en) {
    if (!productOutline) return;
    productOutline->setColour(c);
    productOutline->setEnabled(en);
}

}  // namespace cardgame
