#pragma once

#include <string>
#include <vector>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

// The shop's wall and floor looks the player can choose from. A material here is the set of renderers
// that share it: the walls, the skirting boards along them, the floor. The wall button steps through
// `WallCol` (with the matching `BorderCol` on the skirting), the floor button through `FloorTex`;
// each list starts again after its last entry.
class Customization : public Component {
  public:
    std::vector<Ref<MeshRenderer>> wallMat;
    std::vector<Ref<MeshRenderer>> WallBorderMat;
    std::vector<Ref<MeshRenderer>> FloorMat;
    std::vector<Vec4> WallCol;
    std::vector<Vec4> BorderCol;
    std::vector<std::string> FloorTex;

    static void describe(TypeBuilder<Customization>& t);

    // The next wall colour, and its border colour when there is one.
    void NextWallColour();
    void NextFloorTexture();

    int wallIndex() const { return wallIndex_; }
    int floorIndex() const { return floorIndex_; }

  private:
    // -1: the room's own look, before the first press.
    int wallIndex_ = -1;
    int floorIndex_ = -1;
};

}  // namespace cardgame
