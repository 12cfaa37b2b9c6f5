#include "platform/device/SavingNotice.h"

#include "platform/device/SavedSettings.h"
#include "platform/device/ToastService.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

std::string SavingNotice::message(const std::string& folder) {
    if (folder.empty()) return "Progress is not being saved: there is no data folder (HOME is not set).";
    return "Progress is not being saved: cannot write to " + folder + ".";
}

void SavingNotice::check() {
    if (told_) return;
    // Until something reads a setting there is nothing to save, nor anything to tell.
    const SavedSettings* settings = runtime_.findService<SavedSettings>();
    if (!settings || settings->saving()) return;
    told_ = true;
    runtime_.service<ToastService>().show(message(settings->file().parent_path().string()), kToastSeconds);
}

}  // namespace cardgame
