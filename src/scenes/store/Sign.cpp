#include "scenes/store/Sign.h"

#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text3D.h"
#include "scenes/store/Highlight.h"
#include "scenes/store/StoreContext.h"
#include "store/AimButton.h"
#include "store/StatusToogle.h"

namespace cardgame {

namespace {

constexpr float kBoardDepth = 0.04f;

// A face's words just off the board on its local -Z side, turned by `yaw` so each face reads from
// its own side.
void face(Runtime& runtime, GameObject& board, const std::string& name, const std::string& words,
          const Vec4& colour, float size, float yaw) {
    GameObject& text = runtime.createObject(name, &board);
    text.transform().setLocalEulerAngles({0, yaw, 0});
    text.transform().setLocalPosition(math::fromEuler({0, yaw, 0}) * Vec3(0, 0, -kBoardDepth / 2 - 0.004f));
    Text3D& t = text.addComponent<Text3D>();
    t.text = words;
    t.colour = colour;
    t.size = size;
}

}  // namespace

SignContent readSignContent(const ContentNode& sign) {
    sign.allow({"at", "facing", "size", "colour", "closedText", "closedColour", "openText", "openColour",
                "textSize", "openRotation", "closedRotation", "turnSeconds", "reach", "button"});
    SignContent c;
    c.at = sign.vec3("at", -100, 100);
    c.facing = sign.real("facing", -360, 360);
    c.size = sign.vec2("size", 0.1f, 5);
    c.colour = sign.colour("colour");
    c.closedText = sign["closedText"].asNonEmptyText();
    c.closedColour = sign.colour("closedColour");
    c.openText = sign["openText"].asNonEmptyText();
    c.openColour = sign.colour("openColour");
    c.textSize = sign.real("textSize", 0.02f, 2);
    c.openRotation = sign.vec3("openRotation", -360, 360);
    c.closedRotation = sign.vec3("closedRotation", -360, 360);
    c.turnSeconds = sign.real("turnSeconds", 0.05f, 10);
    c.reach = sign.real("reach", 0.5f, 20);
    c.button = readWidgetSpec(sign["button"]);
    return c;
}

void buildSign(StoreContext& store) {
    const SignContent& c = store.content.sign;
    Runtime& runtime = store.runtime;
    GameObject& hanger = runtime.createObject("StoreSign");
    hanger.transform().setPosition(c.at);
    hanger.transform().setEulerAngles({0, c.facing, 0});

    GameObject& board = runtime.createObject("Sign", &hanger);
    board.transform().setLocalEulerAngles(c.closedRotation);
    board.addComponent<BoxCollider>().size = {c.size.x, c.size.y, kBoardDepth};
    makeHighlightable(board, store.content.highlight);
    GameObject& plate = runtime.createObject("Plate", &board);
    plate.transform().setLocalScale({c.size.x, c.size.y, kBoardDepth});
    plate.addComponent<MeshRenderer>(MeshShape::Box, c.colour);
    face(runtime, board, "ClosedTxt", c.closedText, c.closedColour, c.textSize, 0);
    face(runtime, board, "OpenTxt", c.openText, c.openColour, c.textSize, 180);

    StatusToogle& status = board.addComponent<StatusToogle>();
    status.Object = board;
    status.rotation = c.openRotation;
    status.StartRotation = c.closedRotation;
    status.t = c.turnSeconds;

    Button& button = store.ui.button("ShopStatusBtn", store.hud, c.button, status, "ToogleObject");
    button.gameObject().setActive(false);
    AimButton& aim = board.addComponent<AimButton>();
    aim.button = button.gameObject();
    aim.reach = c.reach;
}

}  // namespace cardgame
