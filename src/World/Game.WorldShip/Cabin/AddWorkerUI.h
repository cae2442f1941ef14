#pragma once

#include "Shell/Game/UI/InteractableUIObject.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.WorldShip/Library.h"

namespace Saltwake::Engine {
class Button;
class UIRect;
} // namespace Saltwake::Engine
namespace Saltwake::Models {
class Hero;
}
namespace Saltwake::World {
class HeroSlotUI;
}

namespace Saltwake::WorldShip {

struct AddWorkerUIView : Component, IView {
    Weak<UIRect> HeroContainer;
    Weak<SceneObject> Selected;
    Weak<Engine::Button> Button;

    void Describe(Fields& fields) override;
};

/// One hero place of a cabin job. It displays a hero, who is assigned to the place once fixed; only the
/// selected place may display a hero who is not assigned to it.
class AddWorkerUI final : public InteractableUIObject<AddWorkerUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Cabin/AddWorker"};

    explicit AddWorkerUI(Hero* hero);

    Signal<AddWorkerUI&> Clicked;

    Hero* CurrentHero() const { return _currentHero.Get(); }
    Hero* FixedHero() const { return _fixedHero.Get(); }
    HeroSlotUI* GetHeroSlotUI() const { return _heroSlotUI.Get(); }
    bool IsSelected() const;

    void SetHeroSlot(Hero* hero);
    /// Only while no hero is assigned.
    void TryClearSlot();
    void Select(bool isSelect);
    void FixHero(bool isFixed);
    /// Assigns nobody; the slot keeps what it displays.
    void Unfix() { _fixedHero = nullptr; }

private:
    void OnInitialize() override;
    void OnDrop() override;

    Ref<HeroSlotUI> _heroSlotUI;
    Ref<Hero> _currentHero;
    Ref<Hero> _fixedHero;
};

} // namespace Saltwake::WorldShip
