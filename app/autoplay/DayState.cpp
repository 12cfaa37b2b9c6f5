#include "autoplay/DayState.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>

#include "platform/device/SavedSettings.h"
#include "store/Catalogue.h"
#include "store/NPC.h"
#include "store/Placement.h"
#include "store/WaitingQueue.h"

namespace cardgame::autoplay {

namespace {

// Whole centimetres, so float noise below a centimetre never changes the text.
long centimetres(float metres) {
    return std::lround(metres * 100.0f);
}

std::string placeText(const Vec3& p) {
    return std::to_string(centimetres(p.x)) + " " + std::to_string(centimetres(p.y)) + " " +
           std::to_string(centimetres(p.z));
}

void writeSettings(Runtime& runtime, std::ostream& out) {
    for (const auto& [key, value] : runtime.service<SavedSettings>().entries())
        out << "setting " << key << " " << value << '\n';
}

void writePrices(Runtime& runtime, std::ostream& out) {
    for (const ProductData* record : Catalogue::of(runtime).records())
        out << "price " << record->Product_ID << " " << record->Product_Price << '\n';
}

void writeSlots(Runtime& runtime, std::ostream& out) {
    std::vector<std::string> lines;
    for (GameObject* object : runtime.sceneObjects(false))
        if (const Ref<Placement> slot = object->getComponent<Placement>())
            lines.push_back("slot " + object->path() + " " + std::to_string(slot->product_ID) + " " +
                            std::to_string(slot->ProductCounter));
    std::sort(lines.begin(), lines.end());
    for (const std::string& line : lines) out << line << '\n';
}

void writeQueue(Runtime& runtime, std::ostream& out) {
    const Ref<WaitingQueue> queue = WaitingQueue::instance(runtime);
    if (!queue) return;
    out << "queue " << queue->guestList.size() << " in place " << queue->guestsInPlace() << '\n';
    for (const Ref<GameObject>& guest : queue->guestList)
        if (guest) out << "guest " << guest->name() << " " << placeText(guest->transform().position()) << '\n';
}

void writeCharacters(Runtime& runtime, std::ostream& out) {
    std::vector<std::string> lines;
    for (GameObject* object : runtime.sceneObjects(false))
        if (object->getComponent<NPC>())
            lines.push_back("character " + object->name() + " " + placeText(object->transform().position()));
    std::sort(lines.begin(), lines.end());
    for (const std::string& line : lines) out << line << '\n';
}

// The checkout counter's amounts (its registered whole-number fields: the bill, what was keyed, the
// products counted), read by the counter's type name so the day's text needs nothing else of it.
void writeCounter(Runtime& runtime, std::ostream& out) {
    for (GameObject* object : runtime.sceneObjects(false))
        for (const auto& component : object->components()) {
            const TypeInfo& type = component->typeInfo();
            if (type.name != "CashierDesk") continue;
            for (const FieldInfo& field : type.fields)
                if (const auto value = field.get(*component); const int64_t* number = std::get_if<int64_t>(&value))
                    out << "counter " << field.name << " " << *number << '\n';
        }
}

}  // namespace

std::string dayStateText(Runtime& runtime, const std::vector<std::string>& cues) {
    std::ostringstream out;
    writeSettings(runtime, out);
    writePrices(runtime, out);
    writeSlots(runtime, out);
    writeQueue(runtime, out);
    writeCharacters(runtime, out);
    writeCounter(runtime, out);
    for (const std::string& cue : cues) out << "cue " << cue << '\n';
    return out.str();
}

}  // namespace cardgame::autoplay
