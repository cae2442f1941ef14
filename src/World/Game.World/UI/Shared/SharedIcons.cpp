/*
 * Looks up icon sprites by name, first in the given atlas and then in the portraits' atlas.
 */
#include "World/Game.World/UI/Shared/SharedIcons.h"

#include "Runtime/AssetsManagement/AssetManager.h"

namespace Saltwake::World::SharedIcons {

Ref<SpriteAtlas> Atlas() {
    return AssetManager::GetAsset<SpriteAtlas>(UIAtlas);
}

Ref<Sprite> Find(const SpriteAtlas& atlas, std::string_view name) {
    if (name.empty()) return nullptr;
    if (Ref<Sprite> sprite = atlas.Find(name)) return sprite;
    // The portraits' atlas may be absent, so this is tested before fetching it.
    if (!AssetManager::IsAssetLoaded(PortraitsAtlas)) return nullptr;
    return AssetManager::GetAsset<SpriteAtlas>(PortraitsAtlas)->Find(name);
}

Ref<Sprite> Find(std::string_view name) {
    return Find(*Atlas(), name);
}

} // namespace Saltwake::World::SharedIcons
