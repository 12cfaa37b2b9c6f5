#include "store/CheckMouseDown.h"

namespace cardgame {

void CheckMouseDown::onTap() {
    runtime().log().write("On click : " + gameObject().name());
}

}  // namespace cardgame
