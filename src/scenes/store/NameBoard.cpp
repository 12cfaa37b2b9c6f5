#include "scenes/store/NameBoard.h"

#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PanelToggle.h"
#include "scenes/store/Highlight.h"
#include "scenes/store/StoreContext.h"
#include "store/DetectCollision.h"

namespace cardgame {

namespace {

constexpr float kBoardDepth = 0.06f;

GameObject& buildBoard(StoreContext& store) {
    const NameBoardContent& c = store.content.nameBoard;
    Runtime& runtime = store.runtime;
    GameObject& board = runtime.createObject("NameBoard");
    board.setTag(DetectCollision::kNameBoard);
    board.transform().setPosition(c.at);
    board.transform().setEulerAngles({0, c.facing, 0});
    board.addComponent<BoxCollider>().size = {c.size.x, c.size.y, kBoardDepth};
    // The aim lights the board's outline itself: the board has no SetOutline.
    makeHighlightable(board, store.content.highlight, false);
    GameObject& plate = runtime.createObject("Plate", &board);
    plate.transform().setLocalScale({c.size.x, c.size.y, kBoardDepth});
    plate.addComponent<MeshRenderer>(MeshShape::Box, c.colour);

    // In front of the plate, toward the player: the text faces back along the board's forward.
    GameObject& name = runtime.createObject("NameTxt", &board);
    name.transform().setLocalPosition({0, 0, -kBoardDepth / 2 - 0.004f});
    Text3D& text = name.addComponent<Text3D>();
    text.text = c.text;
    text.size = c.textSize;
    text.colour = c.textColour;
    store.detect.NameTxt = Ref<Text3D>(text);
    return board;
}

void buildPanel(StoreContext& store, GameObject& board) {
    const NameBoardContent& c = store.content.nameBoard;
    UiKit& ui = store.ui;
    const WidgetSet& w = c.panel.widgets;
    GameObject& panel = ui.panel("StoreNamePanel", store.canvas, c.panel.backdrop).gameObject();
    PanelToggle& toggle = board.addComponent<PanelToggle>();
    toggle.panel = panel;
    GameObject& box = ui.image("Box", panel, w["Box"]).gameObject();
    ui.text("Heading", box, w["Heading"]);
    Image& face = ui.image("NameInputTxt", box, w["NameInputTxt"]);
    InputField& field = face.gameObject().addComponent<InputField>();
    field.characterLimit = DetectCollision::kStoreNameLimit;
    field.textComponent = ui.text("Text", face.gameObject(), w["Text"]);
    field.placeholder = ui.text("Placeholder", face.gameObject(), w["Placeholder"]);
    field.onEndEdit.bind(store.detect, "UpdateStoreTitle");
    // A press on OK ends the editing first, which writes the name.
    ui.button("NameOkButton", box, w["NameOkButton"], toggle, "Close");
    panel.setActive(false);

    Button& open = ui.button("StoreNameBtn", store.hud, c.button, toggle, "Open");
    open.gameObject().setActive(false);
    store.detect.StoreNameBtn = open.gameObject();
    store.detect.NameInputTxt = Ref<InputField>(field);
}

}  // namespace

NameBoardContent readNameBoardContent(const ContentNode& board) {
    board.allow({"at", "facing", "size", "colour", "text", "textSize", "textColour", "button", "panel"});
    NameBoardContent c;
    c.at = board.vec3("at", -100, 100);
    c.facing = board.real("facing", -360, 360);
    c.size = board.vec2("size", 0.1f, 10);
    c.colour = board.colour("colour");
    c.text = board["text"].asNonEmptyText();
    c.textSize = board.real("textSize", 0.02f, 2);
    c.textColour = board.colour("textColour");
    c.button = readWidgetSpec(board["button"]);
    c.panel = PanelSpec::read(board.object("panel"),
                              {"Box", "Heading", "NameInputTxt", "Text", "Placeholder", "NameOkButton"});
    return c;
}

void buildNameBoard(StoreContext& store) {
    buildPanel(store, buildBoard(store));
}

}  // namespace cardgame
