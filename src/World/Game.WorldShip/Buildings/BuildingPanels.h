#pragma once

#include "Runtime/Futures/Routine.h"
#include "Shell/Game/UI/UIObject.h"
#include "Shell/Game/ViewDescriptions/ViewDescription.h"
#include "World/Game.WorldShip/Library.h"

#include <optional>

namespace Saltwake::Engine {
class Button;
class ClipPlayer;
class Text;
class UIRect;
} // namespace Saltwake::Engine
namespace Saltwake::Models {
class Inventory;
class ShipBuilding;
struct InventoryItemDescription;
} // namespace Saltwake::Models
namespace Saltwake::World {
class InventoryItemDescriptionsUI;
class SharedInventoryItemUIBase;
class SharedItemUIBase;
struct ShipBuildingViewDescription;
} // namespace Saltwake::World

namespace Saltwake::WorldShip {

class IShipEditorMode;
class ShipView;

struct ParameterValueUIView : Component, IView {
    Weak<SceneObject> NewAmountBlock;
    Weak<UIRect> PrevRarityContainer;
    Weak<SceneObject> RaritySeparator;
    Weak<UIRect> NextRarityContainer;
    Weak<Engine::Text> ParameterName;
    Weak<Engine::Text> ParameterValue;
    Weak<Engine::Text> ParameterNewValue;

    void Describe(Fields& fields) override;
};

/// A row of a building's figures: a caption and a value, with the value after an upgrade; or a rarity, with
/// the rarity after it.
class ParameterValueUI final : public UIObject<ParameterValueUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/ParameterValue"};

    /// The caption follows the language; the values are figures.
    ParameterValueUI(LocalizedText name, std::string value, std::optional<std::string> newValue);

    const std::string& Name() const { return _name(); }
    const std::string& Value() const { return _value; }
    const std::optional<std::string>& NewValue() const { return _newValue; }

    /// Turns the row into a rarity row; call it once the row is created.
    void SetRarity(int current, std::optional<int> next);

private:
    void OnInitialize() override;

    LocalizedText _name;
    std::string _value;
    std::optional<std::string> _newValue;
};

struct InfoBuildingUIView : Component, IView {
    Weak<UIRect> ParametersContent;
    Weak<UIRect> RecipesContent;
    Weak<UIRect> UpgradePanel;
    Weak<SceneObject> NewRecipes;
    Weak<Engine::Button> BackButton;
    Weak<Engine::Text> BuildingName;
    Weak<Engine::Text> BuildingLevel;
    Weak<Engine::Text> BuildingInfo;
    Weak<Engine::ClipPlayer> Animation;

    void Describe(Fields& fields) override;
};

struct UpgradeBuildingUIView : Component, IView {
    Weak<UIRect> ParametersContent;
    Weak<UIRect> NewRecipesContent;
    Weak<UIRect> MaterialsContent;
    Weak<SceneObject> EmptyParameters;
    Weak<SceneObject> NewRecipesPanel;
    Weak<SceneObject> NewRecipesEmpty;
    /// The next grade's price: its gold, and the materials beside it.
    Weak<SceneObject> MaterialsPanel;
    Weak<SceneObject> GoldPrice;
    Weak<Engine::Text> GoldAmount;
    Weak<SceneObject> LockPanel;
    Weak<UIRect> UpgradePanel;
    Weak<Engine::Button> BackButton;
    Weak<Engine::Button> UpgradeButton;
    Weak<Engine::Text> BuildingName;
    Weak<Engine::Text> BuildingLevel;
    Weak<Engine::Text> LockText;
    Weak<Engine::ClipPlayer> Animation;

    void Describe(Fields& fields) override;
};

/// What the two side panels of the deck editor share: the zoomed camera, the caption and the rows.
namespace BuildingPanels {
constexpr std::string_view AppearAnimation = "RightOverlayDialogAppear";
constexpr std::string_view HideAnimation = "RightOverlayDialogHide";
constexpr std::string_view Cabin = "Cabin";
constexpr std::string_view BuildingLevelId = "ShipBuildings_BuildingLevel";

/// The rarest job that the cabin offers at the grade.
int CabinRarity(int grade);
/// A multiplier as the speed it gives: 0.25 is "125%".
std::string SpeedupText(float craftTimeMult);
} // namespace BuildingPanels

/// The side panel of a building at its highest grade: what it is, its figures and what it makes.
class InfoBuildingUI final : public UIObject<InfoBuildingUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Ship/InfoBuilding"};

    InfoBuildingUI(ShipView& shipView, ShipBuilding& building, Inventory& inventory, bool showAnimation);

    Signal<const InventoryItemDescription&> ItemSelected;

    const std::vector<Ref<ParameterValueUI>>& Parameters() const { return _buildingParameters; }
    InventoryItemDescriptionsUI* Recipes() const { return _recipesUI.Get(); }

    void OnBackButtonClick();
    void OnRecipeClick(SharedItemUIBase& cell);

private:
    void OnInitialize() override;
    void OnDrop() override;
    Routine Back();

    Ref<ShipView> _shipView;
    Ref<ShipBuilding> _building;
    Ref<Inventory> _inventory;
    bool _showAnimation;
    Ref<InventoryItemDescriptionsUI> _recipesUI;
    std::vector<Ref<ParameterValueUI>> _buildingParameters;
    const ShipBuildingViewDescription* _shipBuildingViewDesc = nullptr;
    /// Back was pressed: the panel is sliding away.
    bool _leaving = false;
};

/// The side panel of a building with a further grade: what the grade brings, what it costs, and the upgrade.
class UpgradeBuildingUI final : public UIObject<UpgradeBuildingUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Ship/UpgradeBuilding"};

    UpgradeBuildingUI(ShipView& shipView, ShipBuilding& building, Inventory& inventory, bool showAnimation);

    Signal<> Upgraded;
    Signal<> Closed;
    Signal<const InventoryItemDescription&> ItemSelected;

    const std::vector<Ref<ParameterValueUI>>& Parameters() const { return _buildingParameters; }
    const std::vector<Ref<SharedInventoryItemUIBase>>& Materials() const { return _upgradeMatsUI; }
    const std::vector<Ref<SharedInventoryItemUIBase>>& NewRecipes() const { return _recipesUI; }

    void OnBackButtonClick();
    void OnUpgradeButtonClick();
    void OnRecipeClick(SharedInventoryItemUIBase& cell);
    void OnMatItemClick(SharedInventoryItemUIBase& cell);

private:
    void OnInitialize() override;
    void OnDrop() override;
    Routine Back();
    void BuildParameters();
    void BuildNewRecipes();
    void BuildMaterials();
    void BuildButton();

    Ref<ShipView> _shipView;
    Ref<ShipBuilding> _building;
    Ref<Inventory> _inventory;
    bool _showAnimation;
    std::vector<Ref<SharedInventoryItemUIBase>> _upgradeMatsUI;
    std::vector<Ref<SharedInventoryItemUIBase>> _recipesUI;
    std::vector<Ref<ParameterValueUI>> _buildingParameters;
    const ShipBuildingViewDescription* _shipBuildingViewDesc = nullptr;
    IShipEditorMode* _mode = nullptr;
    /// Back was pressed: the panel is sliding away and takes no upgrade on the way.
    bool _leaving = false;
};

} // namespace Saltwake::WorldShip
