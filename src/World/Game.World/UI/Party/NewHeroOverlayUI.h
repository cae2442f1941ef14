/*
 * Declares a paged greeting for new heroes and the card that shows one of them. The overlay holds
 * its cards by Ref and keeps the presented descriptions, the page index and the selected hero,
 * while each card keeps its own hero and selection flag. Control comes back from a card through
 * signals: HeroSelected carries the card itself, and HeroAppeared carries nothing. The two view
 * structs hold weak links to scene parts and name them in Describe, so the logic classes reach the
 * scene through their view.
 */
#pragma once

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerTrigger.h"
#include "Engine/UI/Text.h"
#include "Shell/Game/UI/CanvasUIObject.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/Library.h"
#include "World/Game.World/UI/Party/HeroSkillRow.h"

#include <vector>

namespace Saltwake::Game {
class CharacterUiAnimation;
}

namespace Saltwake::Models {
class Hero;
struct HeroItemDescription;
} // namespace Saltwake::Models

namespace Saltwake::World {

class NewHeroOverlayService;
struct SkillInfoUIView;

struct NewHeroCardUIView : Component, IView {
    // The member has the same name as its type, so the type is written with its namespace.
    // Unqualified, the name would change its meaning within the struct, which the language
    // forbids; Button, Text and SkillInfoUIView follow the same pattern.
    Weak<Game::CharacterUiAnimation> CharacterUiAnimation;
    Weak<SceneObject> WeaponAxe;
    Weak<SceneObject> WeaponBow;
    Weak<SceneObject> WeaponMagic;
    Weak<SceneObject> WeaponSword;
    Weak<Engine::PointerTrigger> EventTrigger;
    Weak<Engine::Button> Button;
    Weak<Engine::Image> SoulStoneImage;
    Weak<Engine::Text> HeroName;
    Weak<Engine::ClipPlayer> AppearAnimation;

    void Describe(Fields& fields) override;
};

/// The card of a newly joined hero: figure, name, soul stone and kind of weapon, with an appearance.
class NewHeroCardUI final : public UIObject<NewHeroCardUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Characters/OpenNewHeroCard"};
    static constexpr std::string_view OpenNewHeroAppear = "OpenNewHeroAppear";
    static constexpr std::string_view OpenNewHeroAppearSelected = "OpenNewHeroAppearSelected";

    NewHeroCardUI(const HeroItemDescription& itemDescription, Ref<SpriteAtlas> atlas, bool withAnimation,
                  bool selectOnFirstShow);

    // Passes the card along, so that one handler such as the overlay's OnHeroSelect can serve all
    // the cards of a page and still know which was chosen.
    Signal<NewHeroCardUI&> HeroSelected;
    /// When the appearance has played to its end; a card shown without it never raises this.
    Signal<> HeroAppeared;

    Hero& GetHero() const { return *_hero; }
    const HeroItemDescription& ItemDescription() const { return *_itemDescription; }
    bool IsSelected() const { return _isSelected; }

    void SelectCard();
    void DeselectCard();

private:
    void OnInitialize() override;
    void OnDrop() override;
    void OnCardClick(const PointerEvent& event);

    Ref<Hero> _hero;
    Ref<const HeroItemDescription> _itemDescription;
    Ref<SpriteAtlas> _atlas;
    bool _withAnimation;
    bool _selectOnFirstShow;
    bool _isSelected = false;
};

struct NewHeroOverlayUIView : Component, IView {
    Weak<UIRect> NewHeroContainer;
    Weak<UIRect> NavigationContainer;
    std::vector<Weak<SceneObject>> SkillButtonsGO;
    Weak<World::SkillInfoUIView> SkillInfoUIView;
    Weak<SceneObject> SkillButtonsPanel;
    Weak<Engine::Button> CloseButton;
    Weak<Engine::Button> TransparentAreaButton;
    Weak<Engine::Button> PrevButton;
    Weak<Engine::Button> NextButton;
    Weak<Engine::Button> SkipButton;
    Ref<Template> EmptySetPrefab;
    Ref<Template> SelectedSetPrefab;

    void Describe(Fields& fields) override;
};

/// Greets the heroes who joined since it was last shown, three cards to a page, with the skills of the
/// chosen one. Closing it forgets them, so that they are greeted once.
class NewHeroOverlayUI final : public CanvasUIObject<NewHeroOverlayUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Characters/OpenNewHeroOverlay"};
    static constexpr std::string_view Atlas = "UIAtlases/UIAtlas0";
    // Seven heroes, for example, need three pages, of 3, 3 and 1 cards.
    static constexpr int HeroesPerSet = 3;

    NewHeroOverlayUI() = default;

    const std::vector<const HeroItemDescription*>& Presented() const { return _heroItemDescriptions; }
    const std::vector<Ref<NewHeroCardUI>>& Cards() const { return _heroCardsUI; }
    int CurrentSet() const { return _currentSelectedSetIndex; }
    int SetsCount() const;
    // Null as long as no hero has been selected, so callers must check it.
    Hero* SelectedHero() const { return _currentSelectedHero.Get(); }
    // Dereferences _skillRow, which is empty in a newly constructed overlay; call it only once the
    // row has been made.
    HeroSkillRow& SkillRow() const { return *_skillRow; }

    void OnPrevButtonClick();
    void OnNextButtonClick();
    void UpdateSkills();

private:
    void OnInitialize() override;
    void OnDrop() override;
    void UpdateHeroesSets();
    void UpdateHeroes(bool withAnimation);
    void OnHeroSelect(NewHeroCardUI& card);
    // Gets no argument, unlike OnHeroSelect, so it can't tell from the call which card has
    // finished appearing.
    void OnHeroAppear();

    Ref<NewHeroOverlayService> _newHeroOverlayService;
    Ref<SpriteAtlas> _atlas;
    // Plain pointers, which don't keep the descriptions alive; a card holds its own by Ref.
    std::vector<const HeroItemDescription*> _heroItemDescriptions;
    Ref<Hero> _currentSelectedHero;
    Ref<HeroSkillRow> _skillRow;
    std::vector<Ref<NewHeroCardUI>> _heroCardsUI;
    // Counts from 0, so with three pages the last one is 2.
    int _currentSelectedSetIndex = 0;
};

} // namespace Saltwake::World
