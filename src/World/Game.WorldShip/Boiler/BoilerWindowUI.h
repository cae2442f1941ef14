/*
 * Declares the boiler window as a view of widget handles and a controller around one number, the
 * count of items to burn. Clicks, slider moves and held buttons come in through public handlers,
 * while the private methods convert between slider position and count and refresh the blocks that
 * depend on it. The handlers and refreshes share the selected cell, the count and its two upper
 * bounds, so a change to one of these concerns several blocks of the window.
 */
#pragma once

#include "Base/OrderedMap.h"
#include "Shell/Game/UI/InteractableUIObject.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.WorldShip/Library.h"

namespace Saltwake::Engine {
// Forward declarations are enough here, since these types are named only through handles and
// references.
class Button;
class Image;
class PointerTrigger;
struct PointerEvent;
class Slider;
class Text;
class UIRect;
} // namespace Saltwake::Engine
namespace Saltwake::Models {
class Boiler;
class Inventory;
class Traveling;
struct InventoryItemDescription;
struct RecipeDescription;
} // namespace Saltwake::Models
namespace Saltwake::World {
class InventoryItemDescriptionsUI;
class SharedItemUIBase;
class SharedInventoryItemUIBase;
class SharedMatItemUI;
} // namespace Saltwake::World

namespace Saltwake::WorldShip {

struct BoilerWindowUIView : Component, IView {
    Weak<UIRect> ItemsContainer;
    Weak<UIRect> BurningItemContainer;
    Weak<SceneObject> LockedPanel;
    Weak<Engine::Text> LockDescription;
    Weak<SceneObject> LimitTimePanel;
    Weak<Engine::Text> LimitTime;
    Weak<SceneObject> PlusTimePanel;
    Weak<Engine::Text> PlusTime;
    Weak<SceneObject> MaxBoilerResourcePanel;
    Weak<SceneObject> InfoLimitTimePanel;
    Weak<SceneObject> BoilerInfoOverlay;
    Weak<Engine::Button> QuestionButton;
    Weak<Engine::Button> BoilerInfoOverlayButton;
    Weak<SceneObject> AmountSelectedItemPanel;
    Weak<SceneObject> ProgressBarPanel;
    Weak<SceneObject> WorkBoilerEffect;
    Weak<SceneObject> AddResourceEffect;
    Weak<Engine::Button> CloseButton;
    Weak<Engine::Button> AddButton;
    Weak<Engine::Button> MinusButton;
    Weak<Engine::Button> PlusButton;
    Weak<Engine::PointerTrigger> MinusTrigger;
    Weak<Engine::PointerTrigger> PlusTrigger;
    Weak<Engine::Slider> ItemsCountSlider;
    Weak<Engine::Text> BoilerLevel;
    Weak<Engine::Text> ResourceName;
    Weak<Engine::Text> ItemsCount;
    Weak<Engine::Text> MaxItemsAmount;
    Weak<Engine::Text> CurrentTime;
    Weak<Engine::Text> MaxTime;
    Weak<Engine::Image> ProgressYellow;
    Weak<Engine::Image> ProgressGreen;
    Weak<Engine::Image> ProgressRed;

    void Describe(Fields& fields) override;
};

/// The boiler's window: pick a fuel, choose how many to burn with the slider or the two buttons (which repeat
/// while held), see what that adds against the boiler's capacity, and burn them.
class BoilerWindowUI final : public CanvasInteractableUIObject<BoilerWindowUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Ship/BoilerWindow"};
    static constexpr std::string_view BoilerLevelId = "ShipUpgrade_UpgradeLevel";
    /// Raised after each burn, without an argument, for the tutorial.
    static constexpr std::string_view BoilerButtonClicked = "BoilerButtonClicked";
    static constexpr float SliderMoveDelay = 0.5f;
    static constexpr float SliderMoveTime = 1.5f;

    // Passes the window itself, so a listener can read the count, the bounds and the selected cell
    // from the accessors below.
    Signal<BoilerWindowUI&> AddButtonClicked;

    int CurrentItemsCount() const { return _currentItemsCount; }
    int MaxSliderAmount() const { return _maxSliderAmount; }
    int MaxAvailableSliderAmount() const { return _maxAvailableSliderAmount; }
    // Can be null, so test the result before use; Items() by contrast dereferences its handle at
    // once and needs the list to exist.
    SharedItemUIBase* SelectedItem() const { return _currentSelectedItemUI.Get(); }
    InventoryItemDescriptionsUI& Items() const { return *_itemsUI; }

    void OnCloseButtonClick();
    void OnOverlayCloseButtonClick();
    void OnQuestionButtonClick();
    void OnAddButtonClick();
    void OnPlusButtonClick();
    void OnMinusButtonClick();
    void OnSliderValueChange(float value);
    void OnMinusButtonDown(const PointerEvent&);
    void OnMinusButtonUp(const PointerEvent&);
    void OnPlusButtonDown(const PointerEvent&);
    void OnPlusButtonUp(const PointerEvent&);
    void OnItemActivate(SharedItemUIBase& cell);
    void OnBurningItemClick(SharedInventoryItemUIBase& cell);

private:
    void OnInitialize() override;
    void OnDrop() override;

    void SetCurrentItemsCount(int count);
    void OnItemsCountChanged(int count);
    void UpdateItems();
    void UpdateRecipeSlot(SharedInventoryItemUIBase& cell);
    void UpdateSliderBlock();
    void UpdateBurningItemSlot();
    void UpdateTime();
    void UpdateAddedTime();
    void UpdateBottomBlock();
    void UpdateSliderAvailableAmount();
    bool CheckIfTimeExceed() const;
    /// A fuel that is held and not locked, of which an amount can be chosen.
    bool Burnable() const;
    void UpdateStepButtons();
    // SliderValueOf and CountAt convert in opposite directions, from whole count to float position
    // and back, so a change to the scale of one has to be matched in the other.
    float SliderValueOf(int count) const;
    int CountAt(float sliderValue) const;
    void OnBoilerTick();
    void OnTick();
    // Takes the elapsed time by reference, so the caller's timer carries over between calls and
    // one method can serve either button with its own field.
    void Hold(Engine::Button& button, bool pressed, float& elapsed, float direction);

    // Returns a reference, as SelectedDescription does, so it cannot express that nothing is
    // selected; make sure of a selection first.
    RecipeDescription& SelectedRecipe() const;
    const InventoryItemDescription& SelectedDescription() const;
    int AddedTime() const;
    int Capacity() const;

    Signal<int> _itemsCountChanged;
    int _currentItemsCount = 0;
    // Starts at 1 while the available amount starts at 0, so a division by this bound is defined
    // even before the first update.
    int _maxSliderAmount = 1;
    int _maxAvailableSliderAmount = 0;
    bool _minusButtonPressed = false;
    bool _plusButtonPressed = false;
    float _minusButtonPressedElapsed = 0;
    float _plusButtonPressedElapsed = 0;
    float _previousSliderValue = 0;
    bool _isBoilerFull = false;

    Ref<Inventory> _inventory;
    Ref<InventoryItemDescriptionsUI> _itemsUI;
    // Held weakly, unlike the list itself: being selected does not keep a cell alive.
    Weak<SharedItemUIBase> _currentSelectedItemUI;
    Ref<Boiler> _boiler;
    // Keyed by the address of the description, so a lookup needs the same object and an equal copy
    // would not match.
    OrderedMap<const InventoryItemDescription*, Ref<RecipeDescription>> _recipes;
    Ref<SharedMatItemUI> _burningItemSlotUI;
    Ref<Traveling> _traveling;
};

} // namespace Saltwake::WorldShip
