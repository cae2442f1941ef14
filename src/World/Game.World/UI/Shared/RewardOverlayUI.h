#pragma once

#include "Engine/Audio/AudioClip.h"
#include "World/Game.World/UI/Shared/RewardItemsUI.h"

#include <optional>

namespace Saltwake::World {

/// The references of "UI/Shared/RewardOverlay".
struct RewardOverlayUIView : Component, IView {
    Weak<UIRect> ItemsContent;
    Weak<SceneObject> Vfx;
    Weak<Button> ConfirmButton;
    Ref<AudioClip> RewardsClip;

    void Describe(Fields& fields) override;
};

/// The panel of what the player has just received, which closes itself when confirmed. The owning window
/// creates it under a transform of its own: `CreateUiObject(New<RewardOverlayUI>(...), View().Root, this)`.
class RewardOverlayUI final : public UIObject<RewardOverlayUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/RewardOverlay"};

    RewardOverlayUI(std::vector<Ref<IReward>> rewards, bool combine, bool sortItems, bool isActivatable,
                    bool isPlaySound);
    RewardOverlayUI(std::vector<Ref<IRewardResult>> rewardResults, bool combine, bool sortItems,
                    bool isActivatable, bool isPlaySound);
    explicit RewardOverlayUI(OrderedMap<InventoryItem*, int> rewardItems);

private:
    void OnInitialize() override;
    void OnConfirmButtonClick();
    void OnItemClicked(SharedItemUIBase& cell);

    std::optional<std::vector<Ref<IRewardResult>>> _rewardResults;
    OrderedMap<InventoryItem*, int> _itemsAmount;
    std::optional<std::vector<Ref<IReward>>> _rewards;
    bool _combine = false;
    bool _sortItems = false;
    bool _isActivatable = false;
    bool _isPlaySound = false;
};

} // namespace Saltwake::World
