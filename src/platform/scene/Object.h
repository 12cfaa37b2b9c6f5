#pragma once

#include "platform/scene/HandleTable.h"

namespace cardgame {

class Runtime;

// What GameObjects and Components share: the Runtime they live in and their handle in it.
// Copying an Object (when a template is instantiated) copies none of this identity.
class Object {
  public:
    virtual ~Object() = default;

    Runtime& runtime() const { return *runtime_; }
    Handle handle() const { return handle_; }
    const HandleTable& handleTable() const;

  protected:
    Object() = default;
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }

  private:
    friend class Runtime;
    Runtime* runtime_ = nullptr;
    Handle handle_;
};

}  // namespace cardgame
