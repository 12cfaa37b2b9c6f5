#pragma once

#include "platform/scene/SceneList.h"

namespace cardgame {

class Runtime;

// The objects the launch scene creates that live for the whole run: the ad manager. Creates them
// unless they exist already, so the launch scene and a start at any other build index (a developer's
// --scene, a script's `scene N`) both end up with exactly one, without the launch screen's flow.
void createLaunchSurvivors(Runtime& runtime);

// A builder that creates the launch scene's survivors first when they are missing.
SceneList::Builder withLaunchSurvivors(SceneList::Builder builder);

}  // namespace cardgame
