#pragma once

#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/Library.h"

namespace Saltwake::World {

/// A badge of one rarity grade. Each grade is a class of its own, whose look is all in its template.
class RareMarkerUIBase : public UIObject<EmptyView> {};

struct RareMarkerCommonUI final : RareMarkerUIBase {
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/RareMarkerCommon"};
};
struct RareMarkerUncommonUI final : RareMarkerUIBase {
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/RareMarkerUncommon"};
};
struct RareMarkerRareUI final : RareMarkerUIBase {
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/RareMarkerRare"};
};
struct RareMarkerEpicUI final : RareMarkerUIBase {
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/RareMarkerEpic"};
};
struct RareMarkerLegendUI final : RareMarkerUIBase {
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/RareMarkerLegend"};
};
struct RareMarkerMythicalUI final : RareMarkerUIBase {
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/RareMarkerMythical"};
};

/// Makes the badge of a rarity, which the owner then creates in a container of its own:
///
///     GetUIManager().CreateUiObject(RareMarkerUIFactory::Create(hero.Grade()), View().Rarity, this);
namespace RareMarkerUIFactory {
/// Throws OutOfRangeError outside 0 to 5.
Ref<RareMarkerUIBase> Create(int rarity);
} // namespace RareMarkerUIFactory

} // namespace Saltwake::World
