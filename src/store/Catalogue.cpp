#include "store/Catalogue.h"

#include "platform/scene/Runtime.h"

namespace cardgame {

Catalogue& Catalogue::of(Runtime& runtime) {
    return runtime.statics<Catalogue>();
}

void Catalogue::adopt(const std::vector<CatalogueItem>& items) {
    if (!records_.empty()) return;
    for (const CatalogueItem& item : items) {
        records_.push_back(std::make_unique<ProductData>(item.record));
        unitsPerBox_.push_back(item.unitsPerBox);
    }
}

ProductData* Catalogue::record(int id) const {
    if (id < 0 || id >= size()) return nullptr;
    return records_[static_cast<size_t>(id)].get();
}

std::vector<ProductData*> Catalogue::records() const {
    std::vector<ProductData*> out;
    for (const auto& r : records_) out.push_back(r.get());
    return out;
}

int Catalogue::unitsPerBox(int id) const {
    if (id < 0 || id >= size()) return 0;
    return unitsPerBox_[static_cast<size_t>(id)];
}

}  // namespace cardgame
