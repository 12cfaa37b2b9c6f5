#include "store/ItemPurchase.h"

#include <algorithm>

#include "core/GameManager.h"

namespace cardgame {

namespace {

void play(Runtime& runtime, Ref<AudioSource> GameManager::*cue) {
    if (const Ref<GameManager> manager = GameManager::instance(runtime))
        if (const Ref<AudioSource>& source = (*manager).*cue) source->play();
}

void write(const Ref<Text>& text, std::string value) {
    if (text) text->setText(std::move(value));
}

}  // namespace

void ItemPurchase::describe(TypeBuilder<ItemPurchase>& t) {
    t.name("ItemPurchase");
    t.field("amount_counter", &ItemPurchase::amount_counter);
    t.field("total_price", &ItemPurchase::total_price);
    t.field("unit_Price", &ItemPurchase::unit_Price);
    t.field("storage", &ItemPurchase::storage);
    t.field("isLicenceRequire", &ItemPurchase::isLicenceRequire);
    t.field("amount_Txt", &ItemPurchase::amount_Txt);
    t.field("total_Txt", &ItemPurchase::total_Txt);
    t.field("unit_Price_Txt", &ItemPurchase::unit_Price_Txt);
    t.field("storage_Txt", &ItemPurchase::storage_Txt);
    t.field("Title_Txt", &ItemPurchase::Title_Txt);
    t.field("LicenceRequire", &ItemPurchase::LicenceRequire);
    t.field("AddToCartItem", &ItemPurchase::AddToCartItem);
    t.operation("SetProductPurchase", &ItemPurchase::SetProductPurchase);
    t.operation("AddToCart", &ItemPurchase::AddToCart);
}

std::string ItemPurchase::money(int amount) {
    return "$" + std::to_string(amount) + ".00";
}

void ItemPurchase::onEnable() {
    if (productData) {
        isLicenceRequire = productData->isLicence;
        write(Title_Txt, productData->ProductName);
        unit_Price = productData->Product_Cost * storage;
    }
    write(unit_Price_Txt, money(unit_Price));
    write(storage_Txt, std::to_string(storage) + " Items");
    SetProductPurchase(0);
}

void ItemPurchase::onDisable() {
    SetProductPurchase(0);
}

void ItemPurchase::SetProductPurchase(int amount) {
    play(runtime(), &GameManager::PriceAdjstFx);
    // Steps are single presses; clamping before adding keeps a scripted huge step from wrapping.
    const int step = std::clamp(amount, -kMaxAmount, kMaxAmount);
    amount_counter = amount == 0 ? 0 : std::clamp(amount_counter + step, 0, kMaxAmount);
    total_price = amount_counter * unit_Price;
    write(amount_Txt, std::to_string(amount_counter));
    write(total_Txt, money(total_price));
}

void ItemPurchase::AddToCart() {
    if (isLicenceRequire) {
        play(runtime(), &GameManager::ErrorFx);
        LicenceRequire.raise();
    } else {
        play(runtime(), &GameManager::BtnClickFx);
        if (amount_counter > 0) AddToCartItem.raise();
    }
    SetProductPurchase(0);
}

}  // namespace cardgame
