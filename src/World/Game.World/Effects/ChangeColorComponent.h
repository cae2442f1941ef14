#pragma once

#include "Engine/Scene/Component.h"
#include "World/Game.World/ViewDescriptions/CharacterViewDescription.h"

namespace Saltwake::Engine {
class Material;
}

namespace Saltwake::World {

/// Recolours an effect by the blood of whoever it comes out of. Each setting shifts the hue, saturation
/// and value of the effect's materials for one blood colour.
class ChangeColorComponent final : public Component {
public:
    static constexpr bool Reusable = true;

    struct ColorSettings {
        BloodColor color = BloodColor::Normal;
        float hue = 0;
        float saturation = 1;
        float value = 1;

        void Describe(Fields& fields);
    };

    static constexpr std::string_view Hue = "_HUE";
    static constexpr std::string_view Saturation = "_Saturation";
    static constexpr std::string_view Value = "_Value";

    std::vector<ColorSettings> settings;

    /// The first setting of that colour; none changes nothing.
    void ApplySubType(BloodColor bloodColor);
    const std::vector<Ref<Material>>& Materials() const { return _materials; }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnReuse() override;
    void OnLoaded() override;

private:
    void MakeCopies();

    std::vector<Ref<Material>> _materials;
    bool _copied = false;
    /// Taken again: the renderers have their shared materials back, and want copies anew.
    bool _renewing = false;
};

} // namespace Saltwake::World
