#pragma once

#include "platform/scene/Ref.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

// The one published instance of a manager type, kept in the run's statics (a new Runtime starts with
// none). A manager names its policy in its creation call, in one word:
//
//   claimIfNone(*this)  publishes this one only when no live instance is published; one whose object
//                       was destroyed (with its scene, say) reads as none, so a reloaded scene
//                       installs its own;
//   claim(*this)        publishes this one on every creation, replacing whichever was there.
//
// and reads it back with instanceOf<T>(runtime), null when none is live.

namespace detail {
template <class T>
struct PublishedInstance {
    Ref<T> instance;
};
}  // namespace detail

template <class T>
Ref<T> instanceOf(Runtime& runtime) {
    return runtime.statics<detail::PublishedInstance<T>>().instance;
}

template <class T>
void claimIfNone(T& self) {
    Ref<T>& published = self.runtime().template statics<detail::PublishedInstance<T>>().instance;
    if (!published) published = Ref<T>(&self);
}

template <class T>
void claim(T& self) {
    self.runtime().template statics<detail::PublishedInstance<T>>().instance = Ref<T>(&self);
}

}  // namespace cardgame
