/*
 * Reaches the handle table through the owning Runtime, so runtime_ must be set.
 */
#include "platform/scene/Object.h"

#include "platform/scene/Runtime.h"

namespace cardgame {

const HandleTable& Object::handleTable() const { return runtime_->handles(); }

}  // namespace cardgame
