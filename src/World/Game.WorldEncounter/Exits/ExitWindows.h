#pragma once

#include "Model/BLFrameworkV3/Library.h"
#include "Shell/Game/UI/CanvasUIObject.h"
#include "Shell/Game/UI/InteractableUIObject.h"
#include "World/Game.WorldEncounter/Library.h"

namespace Saltwake::Engine {
class Button;
class UIRect;
} // namespace Saltwake::Engine
namespace Saltwake::Models {
class CurrentHeroParty;
} // namespace Saltwake::Models

namespace Saltwake::WorldEncounter {

struct RunAwayButtonUIView : Component, IView {
    Weak<Button> Button;
    void Describe(Fields& fields) override;
};

/// The HUD's button that offers to give the encounter up.
class RunAwayButtonUI final : public InteractableUIObject<RunAwayButtonUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/RunAwayButton"};

    void OnButtonClick();
    void ShowButton(bool show);

private:
    void OnInitialize() override;
};

/// What the three windows of the encounter's end have: the loot concerned and a caption over it.
struct LootWindowView : Component, IView {
    Weak<UIRect> ItemsContainer;
    Weak<SceneObject> ItemsText;
    void Describe(Fields& fields) override;
};

struct RunAwayWindowUIView : LootWindowView {
    Weak<Button> ApproveButton;
    Weak<Button> CancelButton;
    void Describe(Fields& fields) override;
};

struct VictoryWindowUIView : LootWindowView {
    Weak<Button> ExitButton;
    void Describe(Fields& fields) override;
};

struct DefeatWindowUIView : LootWindowView {
    Weak<Button> ExitButton;
    void Describe(Fields& fields) override;
};

/// Fills a window's row with loot, and shows the caption only over loot; returns whether there was any.
void FillLootRow(UIObjectBase& owner, LootWindowView& view, std::vector<Ref<IReward>> rewards);
/// How far a row wider than its frame moves to the right, so that it stays centred.
float CentringOffset(const LootWindowView& view, bool withPadding);
void CentreLootRow(LootWindowView& view, float offset);

/// A window of the encounter's end, with its row of loot.
template <class TView>
class LootWindowUI : public CanvasUIObject<TView> {
protected:
    void FillLoot(std::vector<Ref<IReward>> rewards) { FillLootRow(*this, this->View(), std::move(rewards)); }
};

/// Leaves the encounter for the map point that the party came from, and enters it there.
void LeaveForPreviousMapPoint(bool startCharacters);

/// Asks whether to run away, and what picked-up loot that costs.
class RunAwayWindowUI final : public LootWindowUI<RunAwayWindowUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/RunAwayWindow"};

    /// Whether a run-away has been approved and its switch is on the way; the button is ignored meanwhile.
    static bool Approved();

    void OnApproveButtonClick();
    void OnCancelButtonClick();
    static void Exit();
    void UpdateItems();

private:
    void OnInitialize() override;
    void OnDrop() override;

    bool _fromApproveButtonClick = false;
};

/// The encounter is won: the loot that the party takes home.
class VictoryWindowUI final : public LootWindowUI<VictoryWindowUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/VictoryWindow"};

    void OnExitButtonClick();
    void UpdateItems();

private:
    void OnInitialize() override;
    void OnDrop() override;

    /// The exit button has been tapped, and the switch is on its way.
    bool _leaving = false;
};

/// The party has fallen: the loot that it lost.
class DefeatWindowUI final : public LootWindowUI<DefeatWindowUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/DefeatWindow"};

    explicit DefeatWindowUI(std::vector<Ref<IReward>> rewards) : _rewards(std::move(rewards)) {}

    void OnExitButtonClick();
    void UpdateItems();

private:
    void OnInitialize() override;
    void OnDrop() override;

    std::vector<Ref<IReward>> _rewards;
    bool _leaving = false;
};

} // namespace Saltwake::WorldEncounter
