#include "store/CheckoutCounter.h"

#include "platform/scene/Singleton.h"

namespace cardgame {

Ref<CheckoutCounter> CheckoutCounter::instance(Runtime& runtime) { return instanceOf<CheckoutCounter>(runtime); }

}  // namespace cardgame
