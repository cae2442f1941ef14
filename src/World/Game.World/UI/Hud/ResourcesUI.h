#pragma once

#include "Model/BLFrameworkV3/Core/EventHandler.h"
#include "Model/BLFrameworkV3/Library.h"
#include "Shell/Game/UI/ScreenUIObject.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/Library.h"

#include <deque>
#include <map>

namespace Saltwake::Engine {
class ClipPlayer;
class Image;
class SpriteAtlas;
class Text;
} // namespace Saltwake::Engine
namespace Saltwake::Futures {
class IFuture;
}
namespace Saltwake::Models {
class CurrentMapPoint;
struct DropItemDescription;
struct InventoryHandlerArgs;
struct ItemDescriptionBase;
} // namespace Saltwake::Models

namespace Saltwake::World {

class RewardHudBaseUI;

/// A gain waiting for its row: an item, or a reward's result.
struct AmountedItemDescription {
    Ref<ItemDescriptionBase> ItemDescription;
    Ref<IRewardResult> RewardResult;
    int Amount = 0;
    int Rarity = 0;
};

struct ResourcesUIView : Component, IView {
    Weak<UIRect> ResourcesContainer;
    int MaxRowsCount = 3;
    /// Seconds between rows.
    float ShowDelay = 0.4f;

    void Describe(Fields& fields) override;
};

/// Short rows on the HUD for what the party gains in the world: an icon, a name and the amount after an "x".
/// Gains of the same thing merge, rarer ones come first, and the rows come one at a time. On its own it
/// listens to the inventory, the drops and the quests of a dialog; in manual mode it shows only what its
/// owner adds.
class ResourcesUI final : public UIObject<ResourcesUIView>, public IUISuspendable {
public:
    static constexpr std::string_view Atlas = "UIAtlases/UIAtlas0";

    explicit ResourcesUI(bool isManualControl);

    void AddReward(IReward& reward, bool forceAdd, const DropItemDescription* dropItemDescription);
    void Suspend() override;
    void Resume() override;

    /// Waiting, highest rarity first.
    std::vector<AmountedItemDescription> PendingGains() const;
    const std::vector<Ref<RewardHudBaseUI>>& Rows() const { return _rewardUIs; }

private:
    void OnInitialize() override;
    void OnShowFinish() override;
    void OnHideStart() override;

    void AddRewardResult(IRewardResult* result, bool forceAdd);
    void AddItems(IRewardResult* result, ItemDescriptionBase* itemDescription, int amount, int rarity,
                  bool forceAdd);

    void OnPutItem(const InventoryHandlerArgs& args);
    void OnPickUp(const CoreParams& params);
    void OnQuestCompleted(const CoreParams& params);
    void OnMapPointPreEnter();
    void OnDialogStart() { _inDialog = true; }
    void OnDialogFinish() { _inDialog = false; }
    void OnTick();
    void OnRewardUIDrop(IDroppableObject& row);

    bool _isManualControl;
    Ref<SpriteAtlas> _atlas;
    std::map<int, std::deque<AmountedItemDescription>> _items;
    float _timeElapsed = 0;
    bool _isSuspended = false;
    Ref<CurrentMapPoint> _currentMapPoint;
    std::vector<Ref<RewardHudBaseUI>> _rewardUIs;
    bool _inDialog = false;
};

struct RewardHudUIView : Component, IView {
    Weak<Engine::Image> Icon;
    Weak<Engine::Text> Name;
    Weak<Engine::Text> Amount;
    Weak<Engine::ClipPlayer> Animation;

    void Describe(Fields& fields) override;
};

/// One row of a gain. It plays its animation and closes itself.
class RewardHudBaseUI : public UIObject<RewardHudUIView> {
public:
    RewardHudBaseUI(ItemDescriptionBase& itemDescription, int amount, Ref<SpriteAtlas> atlas);
    RewardHudBaseUI(IRewardResult& rewardResult, int amount, Ref<SpriteAtlas> atlas);

    /// The row of that rarity, from 0 to 5.
    static Ref<RewardHudBaseUI> Create(int rarity, const AmountedItemDescription& gain,
                                       Ref<SpriteAtlas> atlas);

protected:
    void OnInitialize() override;
    void OnShowFinish() override;
    void OnDrop() override;

private:
    void ShowItem(const ItemDescriptionBase& description);

    Ref<ItemDescriptionBase> _itemDescription;
    Ref<IRewardResult> _rewardResult;
    int _amount;
    Ref<SpriteAtlas> _atlas;
    Ref<IFuture> _showFuture;
};

#define SALTWAKE_REWARD_ROW(Class, Address)                                                                  \
    class Class final : public RewardHudBaseUI {                                                             \
    public:                                                                                                  \
        static constexpr UIPrefabAttribute Prefab{Address};                                                  \
        using RewardHudBaseUI::RewardHudBaseUI;                                                              \
    };

SALTWAKE_REWARD_ROW(RewardHudCommonUI, "UI/MainUI/RewardHUDCommon")
SALTWAKE_REWARD_ROW(RewardHudUncommonUI, "UI/MainUI/RewardHUDUncommon")
SALTWAKE_REWARD_ROW(RewardHudRareUI, "UI/MainUI/RewardHUDRare")
SALTWAKE_REWARD_ROW(RewardHudEpicUI, "UI/MainUI/RewardHUDEpic")
SALTWAKE_REWARD_ROW(RewardHudLegendUI, "UI/MainUI/RewardHUDLegend")
SALTWAKE_REWARD_ROW(RewardHudRelicUI, "UI/MainUI/RewardHUDRelic")

#undef SALTWAKE_REWARD_ROW

} // namespace Saltwake::World
