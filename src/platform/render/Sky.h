#pragma once

#include "platform/render/SkyMaterial.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeRegistry.h"

namespace cardgame {

class Runtime;

// Holds the scene's current sky material. A scene has at most one; the client draws the first active
// one behind everything. Setting a material copies it: later changes go to the current one only.
class Sky : public Component {
  public:
    Sky() = default;
    explicit Sky(SkyMaterial material) : material_(std::move(material)) {}

    static void describe(TypeBuilder<Sky>& t);

    SkyMaterial& material() { return material_; }
    const SkyMaterial& material() const { return material_; }
    void setMaterial(SkyMaterial material) { material_ = std::move(material); }

    // Shorthands for the current material's properties.
    void setFloat(std::string_view property, float value) { material_.setFloat(property, value); }
    void setTexture(std::string_view property, std::string texture) {
        material_.setTexture(property, std::move(texture));
    }

    // The scene's sky, or null when it has none.
    static Ref<Sky> current(const Runtime& runtime);

  private:
    SkyMaterial material_;
};

}  // namespace cardgame
