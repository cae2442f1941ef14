#pragma once

#include "Engine/Render/Sprite.h"
#include "World/Game.World/Library.h"

/// Where the widgets find the icons that view descriptions name.
namespace Saltwake::World::SharedIcons {

/// The atlas of every icon of items, resources, factions and skills, and of the heroes' portraits, which the
/// HUD draws beside its panels.
inline constexpr std::string_view UIAtlas = "UIAtlases/UIAtlas0";
/// Portraits of enemies have an atlas of their own.
inline constexpr std::string_view PortraitsAtlas = "UIAtlases/Portraits";

/// Throws when the world section has not loaded it.
Ref<SpriteAtlas> Atlas();

/// The sprite of that name in `atlas`, else in the portraits' atlas when it is loaded; null for an empty or
/// unknown name.
Ref<Sprite> Find(const SpriteAtlas& atlas, std::string_view name);
Ref<Sprite> Find(std::string_view name);

} // namespace Saltwake::World::SharedIcons
