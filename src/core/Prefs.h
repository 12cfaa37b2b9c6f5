#pragma once

#include "core/SettingKeys.h"

namespace cardgame {

class Runtime;

// The game's two saved-settings operations: read an integer (0 when never written) and write one.
int readSetting(Runtime& runtime, const SettingKey& key);
void writeSetting(Runtime& runtime, const SettingKey& key, int value);

}  // namespace cardgame
