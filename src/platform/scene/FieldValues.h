#pragma once

// What a component's describe() needs to register its fields: the registry and the scene types.

#include "platform/scene/GameObject.h"
#include "platform/scene/TypeRegistry.h"
