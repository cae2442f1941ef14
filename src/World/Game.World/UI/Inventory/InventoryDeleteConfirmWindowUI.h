#pragma once

#include "Engine/UI/Button.h"
#include "Shell/Game/UI/CanvasUIObject.h"
#include "World/Game.World/UI/Inventory/InventoryDeleteModeUI.h"

namespace Saltwake::World {

/// The references of "UI/InventoryDeleteConfirmWindow".
struct InventoryDeleteConfirmWindowUIView : Component, IView {
    Weak<UIRect> ItemsContainer;
    Weak<SceneObject> ReturnedItemsPanel;
    Weak<UIRect> ReturnedItemsContainer;
    Weak<Button> ConfirmButton;
    Weak<Button> CancelButton;

    void Describe(Fields& fields) override;
};

/// Lists what will be broken down and what comes back, and breaks it down when confirmed.
class InventoryDeleteConfirmWindowUI final : public CanvasUIObject<InventoryDeleteConfirmWindowUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/InventoryDeleteConfirmWindow"};

    /// Keeps its own list of the candidates: the mode that picked them closes once the player has confirmed,
    /// while this window stays until what came back has been seen.
    InventoryDeleteConfirmWindowUI(Inventory& inventory, const DeleteCandidates& deleteCandidates);

    Signal<> Confirmed;

    /// None when nothing comes back.
    const std::optional<std::vector<Ref<IRewardResult>>>& RewardResults() const { return _rewardResults; }

private:
    void OnInitialize() override;
    void OnDrop() override;
    void OnConfirmButtonClick();
    void OnCancelButtonClick();
    void OnItemClick(SharedInventoryItemUIBase& cell);
    static void CenterContainer(UIRect& container);

    struct Candidate {
        Ref<const InventoryItemDescription> Description;
        /// Null for a cell that shows a description only.
        Ref<InventoryItem> Item;
        int Amount = 0;
    };

    const Ref<Inventory> _inventory;
    std::vector<Candidate> _candidates;
    std::optional<std::vector<Ref<IRewardResult>>> _rewardResults;
    /// The yes breaks down once: a tap while the window closes does nothing.
    bool _confirmed = false;
};

} // namespace Saltwake::World
