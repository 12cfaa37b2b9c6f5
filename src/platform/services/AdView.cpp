/*
 * Connects an advert's widgets to the AdMediation service: update writes the countdown from the
 * service's remaining time, and the three operations pass presses on to it. The service is looked
 * up at each use, and without one nothing happens.
 */
#include "platform/services/AdView.h"

#include <cmath>

#include "platform/scene/Runtime.h"
#include "platform/services/AdMediation.h"

namespace cardgame {

void AdView::describe(TypeBuilder<AdView>& t) {
    t.name("AdView");
    t.field("unit", &AdView::unit);
    t.field("format", &AdView::format);
    t.field("countdown", &AdView::countdown);
    // AdScreen binds its buttons by these operation names, so the strings on both sides must
    // change together.
    t.operation("Click", &AdView::Click);
    t.operation("Close", &AdView::Close);
    t.operation("Skip", &AdView::Skip);
}

void AdView::update() {
    if (!countdown) return;
    AdMediation* ads = runtime().findService<AdMediation>();
    if (!ads || !ads->showing()) return;
    const double left = ads->secondsLeft();
    if (left <= 0) {
        countdown->text = format == AdFormat::Rewarded ? "Reward earned" : "";
        return;
    }
    // Rounds up, so 2.2 s left reads 3; subtracting 1e-9 keeps a value a hair above 2 from reading
    // 3.
    const auto seconds = static_cast<int>(std::ceil(left - 1e-9));
    countdown->text =
        (format == AdFormat::Rewarded ? "Reward in " : "Close in ") + std::to_string(seconds) + " s";
}

void AdView::Click() {
    if (AdMediation* ads = runtime().findService<AdMediation>()) ads->clickAdvert(unit);
}

void AdView::Close() {
    if (AdMediation* ads = runtime().findService<AdMediation>()) ads->closeAdvert();
}

void AdView::Skip() {
    if (AdMediation* ads = runtime().findService<AdMediation>()) ads->skipAdvert();
}

}  // namespace cardgame
