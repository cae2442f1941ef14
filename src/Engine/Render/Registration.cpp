/*
 * Ties component classes to the names that templates use, and file endings to the functions that
 * build an asset from such a file. The loaders capture nothing, so each works from the file it is
 * handed alone.
 */
#include "Engine/Render/Registration.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/ColorGrade.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/ShadowCaster.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteMask.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Texture.h"
#include "Engine/Render/Tile.h"
#include "Engine/Render/TileLayer.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Saltwake::Engine {

void RegisterRendering() {
    // Templates go by the string, not by the class, so changing one here leaves those that still
    // use the old name without their component.
    RegisterComponent<Camera>("Camera");
    RegisterComponent<ColorGrade>("ColorGrade");
    RegisterComponent<Light>("Light");
    RegisterComponent<LineRenderer>("LineRenderer");
    RegisterComponent<ParticleEmitter>("ParticleEmitter");
    RegisterComponent<ShadowCaster>("ShadowCaster");
    RegisterComponent<SpriteMask>("SpriteMask");
    RegisterComponent<SpriteRenderer>("SpriteRenderer");
    RegisterComponent<TileGrid>("TileGrid");
    RegisterComponent<TileLayer>("TileLayer");

    Assets::RegisterKind(".png", [](const AssetFile& file) -> Ref<Asset> { return New<Texture>(file.Path); });
    Assets::RegisterKind(".tex", [](const AssetFile& file) -> Ref<Asset> { return New<Texture>(file.Path); });
    Assets::RegisterKind(".atlas",
                         [](const AssetFile& file) -> Ref<Asset> { return SpriteAtlas::Load(file); });
    // The shader parses its text while it is constructed, so a source without a `#pass` throws
    // from this loader rather than at the first draw.
    Assets::RegisterKind(".glsl",
                         [](const AssetFile& file) -> Ref<Asset> { return New<Shader>(file.ReadText()); });
    // Materials and tiles are both JSON, so the ending needs its first part to tell them apart.
    Assets::RegisterKind(".material.json", [](const AssetFile& file) -> Ref<Asset> {
        return Material::Parse(file.ReadJson());
    });
    Assets::RegisterKind(".tile.json", [](const AssetFile& file) -> Ref<Asset> { return Tile::Load(file); });
}

} // namespace Saltwake::Engine
