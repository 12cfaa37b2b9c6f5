/*
 * Forwards each read and write to the SavedSettings service under the key's name; the meaning text
 * plays no part.
 */
#include "core/Prefs.h"

#include "platform/device/SavedSettings.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

int readSetting(Runtime& runtime, const SettingKey& key) { return runtime.service<SavedSettings>().getInt(key.name); }

void writeSetting(Runtime& runtime, const SettingKey& key, int value) {
    runtime.service<SavedSettings>().setInt(key.name, value);
}

}  // namespace cardgame
