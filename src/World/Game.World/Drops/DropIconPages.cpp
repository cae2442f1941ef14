/*
 * Keeps the texture pages behind the drop icons ready for as long as somebody holds them. All
 * holds share one application-wide count, and the pages are looked up afresh on both taking and
 * giving back. Pages are marked by every hold but unmarked only by the last release.
 */
#include "World/Game.World/Drops/DropIconPages.h"

#include "Engine/ApplicationStatic.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Drops/DropItemView.h"
#include "World/Game.World/ViewDescriptions/DropItemViewDescription.h"

#include <algorithm>

namespace Saltwake::World {
namespace {

/// The holds taken and not yet given back.
ApplicationStatic<int> holds;

Ref<SpriteAtlas> Atlas() {
    const std::string_view address = DropItemView::UIAtlas;
    if (AssetManager::IsAssetLoaded(address)) return AssetManager::GetAsset<SpriteAtlas>(address);
    return Assets::Load<SpriteAtlas>(address);
}

} // namespace

// A drop without a view description, or whose icon the atlas lacks, is skipped. Icons sharing a
// page add it once, so three icons on two pages give two entries.
std::vector<Texture*> DropIconPages::Pages() {
    const Ref<SpriteAtlas> atlas = Atlas();
    auto& drops = GlobalState::GetPlayer().GetChild<ItemCollection>(BlEntityId::Drop);
    std::vector<Texture*> pages;
    for (IDescription& description : drops.GetDataSource().GetSortedCollection()) {
        const auto* view = ViewBag::Find<DropItemViewDescription>(description);
        const Ref<Sprite> icon = view ? atlas->Find(view->Icon) : nullptr;
        if (!icon) continue;
        Texture* page = &icon->GetTexture();
        if (std::ranges::find(pages, page) == pages.end()) pages.push_back(page);
    }
    return pages;
}

Ref<DropIconPages> DropIconPages::Hold() {
    const auto hold = New<DropIconPages>();
    for (Texture* page : Pages()) {
        page->SetKeepsReady(true);
        page->Prefetch();
    }
    hold->_isHeld = true;
    ++*holds;
    return hold;
}

void DropIconPages::Release() {
    // Clearing the flag first lets each hold lower the count only once. With two holds, the first
    // release leaves 1 and returns, and the second reaches 0 and unmarks the pages.
    if (!std::exchange(_isHeld, false)) return;
    if (--*holds > 0) return;
    *holds = 0;
    for (Texture* page : Pages()) page->SetKeepsReady(false);
}

} // namespace Saltwake::World
