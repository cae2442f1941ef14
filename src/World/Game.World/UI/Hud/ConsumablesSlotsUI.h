#pragma once

#include "Model/BLFrameworkV3/Core/Event.h"
#include "Shell/Game/UI/InteractableUIObject.h"
#include "World/Game.World/Library.h"
#include "World/Game.World/ViewDescriptions/UseItemViewDescription.h"

#include <unordered_map>

namespace Saltwake::Engine {
class AudioClip;
class AudioSource;
class Image;
class SpriteAtlas;
class Text;
} // namespace Saltwake::Engine
namespace Saltwake::Models {
class CurrentHeroParty;
class CurrentMapPoint;
class HeroParty;
class Inventory;
class InventoryItem;
class UseItem;
struct CurrentHeroPartyHandlerArgs;
struct InventoryHandlerArgs;
} // namespace Saltwake::Models
namespace Saltwake::Zelmo {
class ITimer;
}

namespace Saltwake::World {

/// One consumable's cell; the party window shows the same.
struct ConsumableItemView : Component {
    Weak<Button> Button;
    Weak<Engine::Image> Background;
    Weak<Engine::Image> Icon;
    /// The cooldown's shade.
    Weak<Engine::Image> Timer;
    Weak<SceneObject> SkillsRoot;
    Weak<Engine::Text> Amount;
    Weak<Engine::Text> TimerAmount;
    Weak<SceneObject> ResurrectionIcon;
    Weak<SceneObject> HealingIcon;
    Weak<SceneObject> StaminaIcon;
    Weak<SceneObject> AttackIcon;
    Weak<SceneObject> DefenseIcon;

    void Describe(Fields& fields) override;
};

struct ConsumablesSlotsUIView : Component, IView {
    /// The slot's index is its place in the list.
    std::vector<Weak<ConsumableItemView>> ConsumableItemViews;
    Ref<AudioClip> ErrorClickClip;

    void Describe(Fields& fields) override;
};

/// The HUD's quick slots: the consumables that the party has put into its slots, each used on the controlled
/// hero with a tap. Away from safe places a use starts a cooldown, which the slot shades and counts down.
class ConsumablesSlotsUI final : public InteractableUIObject<ConsumablesSlotsUIView> {
public:
    static constexpr std::string_view UIAtlas = "UIAtlases/UIAtlas0";

    ConsumablesSlotsUI() = default;

    /// With the slot's index, when a tap uses its item.
    Signal<int> SlotClicked;

    void UpdateItemSlots();
    void OnSlotButtonClick(int index);
    SceneObject& GetByEffectIcon(ByEffectTypes category, int index) const;

private:
    void OnInitialize() override;
    void OnDrop() override;

    void Tick(ITimer& timer);
    /// The cooldown's shade and its seconds; the shade's fill is returned.
    float DrawCooldown(int index, const UseItem& item, ConsumableItemView& slot) const;
    void AttachSlots(HeroParty& party);
    void DetachSlots();

    void OnItemPut(const InventoryHandlerArgs& args);
    void OnItemRemove(const InventoryHandlerArgs& args);
    void OnItemTake(const InventoryHandlerArgs& args);
    void OnItemLeft(const InventoryItem* item);
    void OnItemUse();
    void OnEquipItem();
    void OnUnEquipItem();
    void OnCurrentPartyUpdate(const CurrentHeroPartyHandlerArgs& args);
    void OnMapPointEnter();

    ConsumableItemView& Slot(int index) const { return *View().ConsumableItemViews.at(index); }
    int SlotCount() const { return static_cast<int>(View().ConsumableItemViews.size()); }

    Ref<SpriteAtlas> _atlas;
    Ref<HeroParty> _heroParty;
    Ref<CurrentHeroParty> _currentParty;
    Ref<CurrentMapPoint> _currentMapPoint;
    struct SlotClick;
    std::unordered_map<const Button*, Ref<SlotClick>> _buttonDelegates;
    Ref<AudioSource> _oneShotAudioSource;
    Ref<Inventory> _inventory;
    std::vector<EventBinder> _slotBinders;
};

} // namespace Saltwake::World
