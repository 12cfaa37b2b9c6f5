#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "store/ProductData.h"

namespace cardgame {

class Runtime;

// One product as the store's content gives it: the record's first values, and how many units a
// delivery box of it holds (0 for shelf furniture, which comes one to a delivery).
struct CatalogueItem {
    ProductData record;
    int unitsPerBox = 0;
};

// The run's product records, by product identifier. The first entry to the store fills it from the
// content; every later entry in the same run finds it filled and keeps its records, so a price set in
// the price panel survives a visit to the menu and ends with the application.
class Catalogue {
  public:
    // Identifiers 1 to 10 are card products sold in delivery boxes (the rewarded box draws from them);
    // 0 and the identifiers after 10 are shelf furniture.
    static constexpr int kFirstBoxed = 1;
    static constexpr int kLastBoxed = 10;
    static constexpr std::string_view kSmallShelf = "Small_Shelf";
    static constexpr std::string_view kLargeShelf = "Large_Shelf";

    static bool isBoxed(int id) { return id >= kFirstBoxed && id <= kLastBoxed; }
    static bool isShelfName(std::string_view name) { return name == kSmallShelf || name == kLargeShelf; }

    // The run's catalogue.
    static Catalogue& of(Runtime& runtime);

    // Takes the items as the run's records unless the run has its records already.
    void adopt(const std::vector<CatalogueItem>& items);

    bool empty() const { return records_.empty(); }
    int size() const { return static_cast<int>(records_.size()); }
    // Null when no product has the identifier.
    ProductData* record(int id) const;
    std::vector<ProductData*> records() const;
    int unitsPerBox(int id) const;

  private:
    std::vector<std::unique_ptr<ProductData>> records_;
    std::vector<int> unitsPerBox_;
};

}  // namespace cardgame
