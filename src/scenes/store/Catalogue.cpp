#include "scenes/store/Catalogue.h"

#include <set>
#include <string>

namespace cardgame {

namespace {

constexpr int kMoney = 100000;

CatalogueItem readItem(const ContentNode& node, int index) {
    const int id = node.integer("id", 0, kMoney);
    if (id != index)
        node["id"].fail("must be " + std::to_string(index) + ", the product's place in the list, found " +
                        std::to_string(id));
    CatalogueItem item;
    ProductData& r = item.record;
    r.Product_ID = id;
    r.ProductName = node["name"].asNonEmptyText();
    const bool shelf = Catalogue::isShelfName(r.ProductName);
    if (Catalogue::isBoxed(id)) {
        if (shelf) node["name"].fail("must name a card product: identifiers 1 to 10 are sold in boxes");
        node.allow({"id", "name", "cost", "price", "marketValue", "slider", "licence", "perBox", "picture"});
        item.unitsPerBox = node.integer("perBox", 1, 100);
    } else {
        if (!shelf)
            node["name"].fail(
                "must be \"Small_Shelf\" or \"Large_Shelf\": identifier 0 and those after 10 are "
                "shelf furniture");
        node.allow({"id", "name", "cost", "price", "marketValue", "slider", "licence", "picture"});
    }
    r.Product_Cost = node.integer("cost", 0, kMoney);
    r.Product_Price = node.integer("price", 0, kMoney);
    r.Product_MarketValue = node.integer("marketValue", 0, kMoney);
    const std::vector<ContentNode> bounds = node.list("slider", 2, 2);
    r.Product_MinValue = bounds[0].asInt(0, kMoney);
    r.Product_MaxValue = bounds[1].asInt(r.Product_MinValue, kMoney);
    if (r.Product_Price < r.Product_MinValue || r.Product_Price > r.Product_MaxValue)
        node["price"].fail(std::to_string(r.Product_Price) + " lies outside the slider's bounds, from " +
                           std::to_string(r.Product_MinValue) + " to " + std::to_string(r.Product_MaxValue));
    r.Product_Profit = r.Product_Price - r.Product_Cost;
    r.isLicence = node.flag("licence");
    r.Product_Img = node["picture"].asNonEmptyText();
    return item;
}

}  // namespace

const CatalogueItem* CatalogueContent::find(int id) const {
    if (id < 0 || id >= static_cast<int>(items.size())) return nullptr;
    return &items[static_cast<size_t>(id)];
}

CatalogueContent readCatalogueContent(const ContentNode& catalogue) {
    catalogue.allow({"unit", "products"});
    CatalogueContent c;
    const ContentNode unit = catalogue.object("unit");
    unit.allow({"size", "colour", "boxTexture", "gloss", "packGloss"});
    c.unit.size = unit.vec3("size", 0.02f, 1);
    c.unit.colour = unit.colour("colour");
    c.unit.boxTexture = unit["boxTexture"].asNonEmptyText();
    c.unit.gloss = unit.real("gloss", 0, 1);
    c.unit.packGloss = unit.real("packGloss", 0, 1);
    // The rewarded box draws from identifiers 1 to 10, so they all exist.
    const std::vector<ContentNode> products = catalogue.list("products", Catalogue::kLastBoxed + 1, 100);
    std::set<std::string> names;
    for (size_t i = 0; i < products.size(); ++i) {
        c.items.push_back(readItem(products[i], static_cast<int>(i)));
        const std::string& name = c.items.back().record.ProductName;
        if (Catalogue::isBoxed(static_cast<int>(i)) && !names.insert(name).second)
            products[i]["name"].fail("\"" + name + "\" names another product already");
    }
    return c;
}

}  // namespace cardgame
