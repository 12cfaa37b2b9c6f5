#include "scenes/store/StoreContent.h"

#include <cmath>
#include <cstdio>

namespace cardgame {

namespace {

// The player starts on the floor it may walk on.
void checkStart(const ContentNode& player, const RoomContent& room, const PlayerContent& content) {
    const float x = room.width / 2 - content.wallMargin;
    const float z = room.depth / 2 - content.wallMargin;
    if (std::abs(content.start.x) > x || std::abs(content.start.z) > z) {
        char limits[112];
        std::snprintf(limits, sizeof limits,
                      "must lie on the walkable floor: x from %g to %g and z from %g to %g", -x, x, -z, z);
        player["start"].fail(limits);
    }
}

}  // namespace

StoreContent readStoreContent(const ContentNode& storeFile, const ContentNode& scenesFile) {
    storeFile.allow({"cues", "room", "player", "hud", "adverts"});
    StoreContent content;
    content.links = readSceneLinks(scenesFile);
    const ContentNode cues = storeFile.object("cues");
    cues.allow({"seconds"});
    content.cueSeconds = cues.number("seconds", 0.05, 10);
    content.room = readRoomContent(storeFile.object("room"));
    content.player = readPlayerContent(storeFile.object("player"));
    checkStart(storeFile["player"], content.room, content.player);
    content.hud = readHudContent(storeFile.object("hud"));
    content.adverts = readAdvertsContent(storeFile.object("adverts"));
    return content;
}

StoreContent loadStoreContent() {
    return readStoreContent(ContentReader::asset(kStoreFile), ContentReader::asset(kScenesFile));
}

}  // namespace cardgame
