#include <gtest/gtest.h>

#include "platform/render/Interior.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/Sky.h"
#include "platform/scene/SceneEvent.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

TEST(SceneLook, MainLightIsTheFirstActiveEnabledOneAndShinesAlongItsForwardAxis) {
    World world;
    EXPECT_EQ(Light::main(world.runtime()), nullptr);
    GameObject& off = world.object("Off");
    // The two lights to be passed over are made before the sun and the lamp after it, so a lookup
    // that ignored either switch, or took the newest light, would return the wrong one.
    off.addComponent<Light>();
    off.setActive(false);
    GameObject& disabled = world.object("Disabled");
    disabled.addComponent<Light>().setEnabled(false);
    GameObject& sun = world.object("Sun");
    Light& light = sun.addComponent<Light>();
    world.object("Lamp").addComponent<Light>();

    EXPECT_EQ(Light::main(world.runtime()).get(), &light);
    sun.transform().setEulerAngles({90, 0, 0});  // pitched straight down
    EXPECT_NEAR(light.direction().y, -1, 1e-5f);
}

// A shop's lamps come before its sun in scene order; the sun still lights the street.
TEST(SceneLook, LampsNeverBecomeTheMainLightAndSwitchThroughTheirOperations) {
    World world;
    GameObject& lamp = world.object("Lamp");
    Light& bulb = lamp.addComponent<Light>(LightKind::Point, Vec4(1, 0.9f, 0.7f, 1), 1.5f, 5);
    world.object("Spot").addComponent<Light>(LightKind::Spot);
    EXPECT_EQ(Light::main(world.runtime()), nullptr) << "a scene of lamps has no main light";
    Light& sun = world.object("Sun").addComponent<Light>();
    EXPECT_EQ(Light::main(world.runtime()).get(), &sun);

    lamp.transform().setPosition({1, 2.9f, -3});
    EXPECT_EQ(bulb.position(), Vec3(1, 2.9f, -3));
    EXPECT_TRUE(bulb.isLamp());
    const TypeInfo& info = world->types().get<Light>();
    EXPECT_EQ(toText(info.field("kind")->get(bulb)), "Point");
    EXPECT_EQ(toText(info.field("range")->get(bulb)), "5");
    SceneEvent off, on;
    off.bind(bulb, "TurnOff");
    on.bind(bulb, "TurnOn");
    off.raise();
    EXPECT_FALSE(bulb.enabled());
    on.raise();
    EXPECT_TRUE(bulb.enabled());
}

// The room's box follows its object's place and turn, not its scale.
TEST(SceneLook, InteriorIsABoxOfItsSizeAboutItsObject) {
    World world;
    EXPECT_EQ(Interior::current(world.runtime()), nullptr);
    GameObject& room = world.object("Room");
    Interior& inside = room.addComponent<Interior>();
    inside.size = {12, 3, 10};
    room.transform().setPosition({0, 1.5f, 0});
    room.transform().setEulerAngles({0, 90, 0});  // now 10 m along X and 12 along Z
    room.transform().setLocalScale({5, 5, 5});
    EXPECT_EQ(Interior::current(world.runtime()).get(), &inside);

    struct Point {
        Vec3 at;
        bool inside;
    };
    const Point points[] = {{{0, 0.1f, 0}, true}, {{4.9f, 2.9f, 5.9f}, true}, {{5.5f, 1, 0}, false},
                            {{0, 1, 5.5f}, true}, {{0, 3.1f, 0}, false},      {{0, -0.1f, 0}, false}};
    for (const Point& p : points)
        EXPECT_EQ(inside.contains(p.at), p.inside) << p.at.x << " " << p.at.y << " " << p.at.z;
}

TEST(SceneLook, SkyKeepsTheGamesNamedPropertiesOnTheCurrentMaterial) {
    World world;
    Sky& sky = world.object("Sky").addComponent<Sky>(SkyMaterial::plain({0.1f, 0.2f, 0.3f, 1}, "Plain"));
    EXPECT_EQ(Sky::current(world.runtime()).get(), &sky);
    EXPECT_FALSE(sky.material().textured());

    const SkyMaterial day = SkyMaterial::blended("sky night", "sky sunrise", 0, "Day");
    sky.setMaterial(day);
    sky.setFloat("_Blend", 0.25f);
    sky.setTexture("_Texture1", "sky sunrise");
    EXPECT_TRUE(sky.material().textured());
    EXPECT_FLOAT_EQ(sky.material().blend(), 0.25f);
    EXPECT_EQ(sky.material().getTexture("_Texture1"), "sky sunrise");
    // The sky's _Texture1 was just overwritten, yet day keeps the name it was built with.
    EXPECT_EQ(day.getTexture("_Texture1"), "sky night") << "setting a material copies it";
    sky.setFloat("_Blend", 3);
    EXPECT_FLOAT_EQ(sky.material().blend(), 1) << "blend is drawn within 0..1";
    EXPECT_EQ(sky.material().getTexture("_Unset"), "");
}

// Scenes switch renderers and outlines through scene events bound by operation name.
TEST(SceneLook, RendererAndOutlineSwitchThroughTheirOperations) {
    World world;
    GameObject& product = world.object("Product");
    MeshRenderer& mesh = product.addComponent<MeshRenderer>(MeshShape::Capsule, Vec4(1, 0, 0, 1));
    Outline& outline = product.addComponent<Outline>(Vec4(0, 1, 0, 1));
    SceneEvent hide, light, unlight;
    hide.bind(mesh, "Hide");
    light.bind(outline, "Enable");
    unlight.bind(outline, "Disable");

    EXPECT_TRUE(mesh.drawn());
    hide.raise();
    EXPECT_FALSE(mesh.drawn());
    unlight.raise();
    EXPECT_FALSE(outline.enabled());
    light.raise();
    EXPECT_TRUE(outline.enabled());

    mesh.Show();
    product.setActive(false);
    EXPECT_FALSE(mesh.drawn()) << "an inactive object draws nothing";

    const TypeInfo& info = world->types().get<MeshRenderer>();
    EXPECT_EQ(toText(info.field("shape")->get(mesh)), "Capsule");
    EXPECT_EQ(toText(info.field("colour")->get(mesh)), "(1, 0, 0, 1)");
    mesh.tileSize = 0.5f;
    mesh.gloss = 0.25f;
    EXPECT_EQ(toText(info.field("tileSize")->get(mesh)), "0.5");
    EXPECT_EQ(toText(info.field("gloss")->get(mesh)), "0.25");
}

}  // namespace
}  // namespace cardgame::testing
