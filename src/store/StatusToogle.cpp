#include "store/StatusToogle.h"

#include "platform/scene/Singleton.h"

namespace cardgame {

void StatusToogle::describe(TypeBuilder<StatusToogle>& t) {
    t.name("StatusToogle");
    t.field("Toogle", &StatusToogle::Toogle);
}

Ref<StatusToogle> StatusToogle::instance(Runtime& runtime) { return instanceOf<StatusToogle>(runtime); }

void StatusToogle::awake() { claim(*this); }

}  // namespace cardgame
