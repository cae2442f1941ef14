/*
 * Draws the controlled hero's health, the party's stamina and a short row of effect icons, and
 * feeds the full effects list while that is open. A party change or a new selection redraws
 * everything; health, stamina and effect events redraw their own part. DrawEffects is the common
 * path for effects: it collects and orders them, hands all of them to the open list, then cuts
 * them down for the icon row. A permanent party effect that ends also gets a fading icon, which
 * removes itself. The stamina handler, the low health animation and the list are released by hand
 * in OnDrop.
 */
#include "World/Game.World/UI/Hud/HealthBarPanelUI.h"

#include "Base/Numbers.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Model/Game.Models/Effects/Effect.h"
#include "Model/Game.Models/Effects/EffectCalculator.h"
#include "Model/Game.Models/Effects/EffectDescription.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Parties/HeroParty.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Services/View/ViewSynchronizationService.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/Utils/TimeFormatsUtil.h"
#include "World/Game.World/UI/Hud/HealthComponents.h"
#include "World/Game.World/ViewDescriptions/EffectViewDescription.h"

namespace Saltwake::World {

namespace {

constexpr int LowHealthPercent = 11;

Ref<Sprite> FindSprite(const SpriteAtlas& atlas, std::string_view name) {
    // An empty name means no sprite, and the atlas is not searched.
    return name.empty() ? nullptr : atlas.Find(name);
}

bool IsTimed(const Effect& effect) {
    // Permanent effects and those without a duration have no remaining time to show.
    return !effect.Description().Permanent && effect.DurationMs() > 0;
}

} // namespace

// An icon.

void HealthBarPanelEffectUIView::Describe(Fields& fields) {
    fields.Required("Icon", Icon);
    fields.Required("Animation", Animation);
}

// Both pointers may be null. A null view selects the MoreEffects icon, and a null effect keeps the
// update loop from starting.
HealthBarPanelEffectUI::HealthBarPanelEffectUI(Effect* effect, const EffectViewDescription* view,
                                               SpriteAtlas& atlas)
    : _view(view), _atlas(&atlas), _effect(effect) {}

void HealthBarPanelEffectUI::OnInitialize() {
    UIObject::OnInitialize();
    if (!_view) {
        View().Icon->SetSprite(_atlas->Find(MoreEffects));
        return;
    }
    if (!_view->Icon.empty()) View().Icon->SetSprite(FindSprite(*_atlas, _view->Icon));
    // OnUpdate reads `_effect` without a check, so the loop starts only when there is a timed
    // effect.
    if (_effect && IsTimed(*_effect)) {
        LoopOn(Loops::Update, {this, &HealthBarPanelEffectUI::OnUpdate});
        Play();
    }
}

void HealthBarPanelEffectUI::OnUpdate() {
    ClipPlayer& animation = *View().Animation;
    const float clipLength = animation.Length(animation.DefaultClipName());
    // The clip begins once the remaining time fits within its length: a 3 second clip starts at
    // 3000 ms or less. Testing IsPlaying avoids starting it again on every frame.
    if (clipLength >= static_cast<float>(_effect->GetEffectLifetime()) / 1000 && !animation.IsPlaying())
        animation.Play();
}

// The panel.

void HealthBarPanelUIView::Describe(Fields& fields) {
    fields.Required("Effects", Effects);
    fields.Required("LowHealth", LowHealth);
    fields.Required("Container", Container);
    fields.Required("AuraDeathContainer", AuraDeathContainer);
    fields.Required("EffectsPanelButton", EffectsPanelButton);
    fields.Required("Current", Current);
    fields.Required("Max", Max);
    fields.Required("Back", Back);
    fields.Required("Health", Health);
    fields.Required("Stamina", Stamina);
    fields.Required("LowHPAnimation", LowHPAnimation);
}

void HealthBarPanelUI::OnInitialize() {
    UIObject::OnInitialize();
    Player& player = GlobalState::GetPlayer();
    auto& parties = player.GetChild<HeroPartyCollection>(BlEntityId::HeroParties);
    Observe(parties, parties.Categories().Updated, &HealthBarPanelUI::Redraw);
    _viewSynchronizationService = Locator::Resolve<ViewSynchronizationService>();

    _party = &player.GetChild<CurrentHeroParty>(BlEntityId::CurrentParty);
    Observe(*_party, _party->Categories().Selected, &HealthBarPanelUI::Redraw);
    Observe(*_party, _party->Categories().Updated, &HealthBarPanelUI::Redraw);

    auto& heroes = player.GetChild<HeroCollection>(BlEntityId::Heroes);
    Observe(heroes, heroes.Categories().HealthChanged, &HealthBarPanelUI::OnHealthChanged);
    Observe(heroes, heroes.Categories().Died, &HealthBarPanelUI::DrawEffects);
    Observe(heroes, heroes.Categories().EffectCalculator.EffectAdded, &HealthBarPanelUI::OnEffectAdded);
    Observe(heroes, heroes.Categories().EffectCalculator.EffectRemoved, &HealthBarPanelUI::OnEffectRemoved);
    // Added straight to the party's signal and not through Observe, so OnDrop removes it by hand.
    _party->StaminaChanged.Add({this, &HealthBarPanelUI::OnStaminaChanged});

    // Loaded before DrawEffects runs below, because every icon is given this atlas.
    _atlas = Assets::Load<SpriteAtlas>(Atlas);
    OnClick(View().EffectsPanelButton.Get(), {this, &HealthBarPanelUI::OpenEffectsList});
    DrawStamina();
    DrawHealth();
    DrawEffects();
}

void HealthBarPanelUI::OnHideStart() {
    // The list is a window of its own, made through the UI manager, so it is closed explicitly
    // when the panel hides.
    CloseEffectsList();
}

void HealthBarPanelUI::OnDrop() {
    CloseEffectsList();
    // The party is null if the panel is dropped before it was initialized.
    if (_party) _party->StaminaChanged.Remove({this, &HealthBarPanelUI::OnStaminaChanged});
    for (const Ref<HealthBarPanelEffectUI>& icon : _effectUIs) GetUIManager().CloseUiObject(icon.Get(), true);
    _effectUIs.clear();
    // Uses the view's animation, so it runs before the base class drops the object.
    DetachLowHealth();
    UIObject::OnDrop();
}

void HealthBarPanelUI::ShowHealthBar(bool show) {
    View().Container->SetActive(show);
}

void HealthBarPanelUI::Redraw() {
    DrawEffects();
    DrawStamina();
    DrawHealth();
}

void HealthBarPanelUI::OnHealthChanged(const BL::CoreParams& params) {
    // Compared by address: the event covers all heroes, but the bar shows only the current one.
    if (&params.ModelPath.GetSelf() == _party->CurrentHero()) DrawHealth();
}

void HealthBarPanelUI::OnEffectAdded(const EffectCalculatorHandlerArgs& args) {
    // An effect without an icon changes nothing in the row, so the rebuild is skipped.
    if (HudEffects::HasIcon(args.AddedEffect)) DrawEffects();
}

void HealthBarPanelUI::OnEffectRemoved(const EffectCalculatorHandlerArgs& args) {
    const Effect* effect = args.RemovedEffect;
    if (!HudEffects::HasIcon(effect)) return;
    DrawEffects();
    // The copies that the other heroes carry end with it: its end is shown once.
    if (effect->Description().IsPartyEffect && effect->Description().Permanent && !effect->IsShared())
        CreateChild<AuraDeathEffectUI>(View().AuraDeathContainer.Get(), HudEffects::ViewOf(*effect), *_atlas);
}

void HealthBarPanelUI::DrawStamina() {
    View().Stamina->SetFillAmount(_party->Stamina() / CurrentHeroParty::MaxStamina);
}

void HealthBarPanelUI::DrawHealth() {
    const Hero* hero = _party->CurrentHero();
    if (!hero) return;
    const int health = hero->Health();
    const int maxHealth = hero->MaxHealth();
    View().Current->SetText(std::to_string(health));
    View().Max->SetText(std::to_string(maxHealth));
    // A maximum of 0 gives an empty bar instead of a division by zero. The casts keep the
    // fraction: 45 of 60 fills 0.75.
    const float fill = maxHealth > 0 ? static_cast<float>(health) / static_cast<float>(maxHealth) : 0.f;
    View().Health->SetFillAmount(fill);

    // Whole percent, rounded down, and strictly below the limit: 21 of 200 gives 10 and is low, 22
    // gives 11 and is not. Multiplying by 100 first matters, as the plain integer quotient would
    // be 0 for any health below the maximum.
    const bool low = (maxHealth > 0 ? health * 100 / maxHealth : 0) < LowHealthPercent;
    View().LowHealth->SetActive(low);
    if (low) _lowHealth.Start(*_viewSynchronizationService, *View().LowHPAnimation);
    else DetachLowHealth();

    // The colour component is optional on either image; where present, it gets the same fill as
    // the bar.
    for (Image* image : {View().Health.Get(), View().Back.Get()}) {
        if (auto* colorize = image->GetSceneObject().GetComponent<ColorizeHealthComponent>())
            colorize->ColorizeHealth(fill);
    }
}

void HealthBarPanelUI::DetachLowHealth() {
    // The test lets every redraw at normal health, and OnDrop, call this even if the animation was
    // never started.
    if (_lowHealth.IsOn()) _lowHealth.Stop(*_viewSynchronizationService, *View().LowHPAnimation);
}

void HealthBarPanelUI::DrawEffects() {
    // The row is rebuilt from nothing each time, so the old icons are closed before their
    // references are cleared.
    for (const Ref<HealthBarPanelEffectUI>& icon : _effectUIs) GetUIManager().CloseUiObject(icon.Get(), true);
    _effectUIs.clear();

    std::vector<HudEffects::Entry> entries;
    const Hero* current = _party->CurrentHero();
    for (const Link<Hero>& link : _party->Current().Characters()) {
        Hero* hero = link.Get();
        // Empty party links and dead heroes add no effects, which is why a death also triggers
        // DrawEffects.
        if (!hero || hero->IsDead()) continue;
        HudEffects::Collect(*hero, entries, [&](Effect& effect) {
            // The current hero shows all collected effects, the others only their permanent ones.
            // A timed effect on a hero who is not controlled therefore stays out until that hero
            // is selected.
            return hero == current || effect.Description().Permanent;
        });
    }
    // With its own size as the limit this orders the entries without cutting any. The list must be
    // fed before the second call, which shortens the same vector to MaxEffectsInRow; the other way
    // round it would get only what fits the row.
    HudEffects::OrderAndCut(entries, entries.size());
    UpdatePanelEffects(entries);
    HudEffects::OrderAndCut(entries, MaxEffectsInRow);
    for (const HudEffects::Entry& entry : entries)
        _effectUIs.push_back(
            CreateChild<HealthBarPanelEffectUI>(View().Effects.Get(), entry.Effect, entry.View, *_atlas));
}

void HealthBarPanelUI::UpdatePanelEffects(const std::vector<HudEffects::Entry>& effects) {
    // There is a list only while its window is open; otherwise the entries are used for the icon
    // row alone.
    if (_healthBarEffectsPanelUI) _healthBarEffectsPanelUI->UpdateEffects(effects);
}

void HealthBarPanelUI::OpenEffectsList() {
    // A second click while the list is open does nothing.
    if (_healthBarEffectsPanelUI) return;
    const Ref<HealthBarEffectsPanelUI> list =
        GetUIManager().CreateWindow(New<HealthBarEffectsPanelUI>(*_atlas), /*hidePrevWindow=*/false);
    if (!list) return;
    _healthBarEffectsPanelUI = list;
    // The window can also close itself through its own buttons. Without this reset the pointer
    // would stay set, and OpenEffectsList would refuse to open the list again.
    list->Dropped.Add([this](IDroppableObject&) { _healthBarEffectsPanelUI = nullptr; });
    // Fills the new window. The member has to be set first, because UpdatePanelEffects reaches the
    // list through it.
    DrawEffects();
}

void HealthBarPanelUI::CloseEffectsList() {
    // The member is emptied before the window closes, so a repeated call, such as a drop after a
    // hide, finds nothing left to do.
    if (const Ref<HealthBarEffectsPanelUI> list = std::exchange(_healthBarEffectsPanelUI, nullptr);
        list && list->Alive())
        GetUIManager().CloseWindow(list.Get(), /*showPreviousWindow=*/false, /*immediately=*/true);
}

// The list.

void HealthBarEffectsPanelUIView::Describe(Fields& fields) {
    fields.Required("EffectsContainer", EffectsContainer);
    fields.Required("CloseButton", CloseButton);
    fields.Required("BackgroundButton", BackgroundButton);
}

void HealthBarEffectsPanelUI::OnInitialize() {
    CanvasUIObject::OnInitialize();
    // Removes the children that come with the prefab, leaving room for the generated rows.
    View().EffectsContainer->GetSceneObject().DestroyChildren();
    OnClick(View().CloseButton.Get(), {this, &HealthBarEffectsPanelUI::CloseSelf});
    OnClick(View().BackgroundButton.Get(), {this, &HealthBarEffectsPanelUI::CloseSelf});
}

void HealthBarEffectsPanelUI::CloseSelf() {
    GetUIManager().CloseWindow(this, /*showPreviousWindow=*/false);
}

void HealthBarEffectsPanelUI::UpdateEffects(const std::vector<HudEffects::Entry>& effects) {
    // All rows are replaced, even those whose effect is still running.
    for (const Ref<IUIObject>& row : _effectUIs) GetUIManager().CloseUiObject(row.Get(), true);
    _effectUIs.clear();
    for (const HudEffects::Entry& entry : effects) {
        // The entry behind the MoreEffects icon has no effect to describe, so it gets no row.
        if (entry.Effect)
            _effectUIs.push_back(CreateChild<HealthBarEffectsPanelEffectUI>(View().EffectsContainer.Get(),
                                                                            *entry.Effect, *_atlas));
    }
}

void HealthBarEffectsPanelEffectUIView::Describe(Fields& fields) {
    fields.Required("TimerPanel", TimerPanel);
    fields.Required("EffectName", EffectName);
    fields.Required("EffectDescription", EffectDescription);
    fields.Required("Time", Time);
    fields.Required("Icon", Icon);
}

void HealthBarEffectsPanelEffectUI::OnInitialize() {
    UIObject::OnInitialize();
    const EffectViewDescription& view = HudEffects::ViewOf(*_effect);
    // An effect without an icon name still gets its row, with a null sprite.
    View().Icon->SetSprite(FindSprite(*_atlas, view.Icon));
    View().EffectName->SetKey(view.Name.Id);
    // A view description lasts as long as the application.
    View().EffectDescription->SetComposed([&view] { return view.Text(); });
    const bool timed = IsTimed(*_effect);
    View().TimerPanel->SetActive(timed);
    if (timed) {
        // Fills in the time before the loop's first turn.
        OnUpdate();
        LoopOn(Loops::Update, {this, &HealthBarEffectsPanelEffectUI::OnUpdate});
        Play();
    }
}

void HealthBarEffectsPanelEffectUI::OnUpdate() {
    // The added second rounds a started second up, so 59500 ms reads as 60 seconds and the last
    // moments as 1.
    View().Time->SetText(TimeFormatsUtil::DHMS(_effect->GetEffectLifetime() / 1000 + 1, false));
}

// The end of an aura.

void AuraDeathEffectUIView::Describe(Fields& fields) {
    fields.Required("Icon", Icon);
    fields.Optional("LifeTime", LifeTime);
}

void AuraDeathEffectUI::OnInitialize() {
    UIObject::OnInitialize();
    View().Icon->SetSprite(FindSprite(*_atlas, _effectView->Icon));
    // The panel keeps no reference to this icon in its effect row, so a later DrawEffects does not
    // cut the fade short; the icon runs on its own loop until it closes itself.
    LoopOn(Loops::Update, {this, &AuraDeathEffectUI::OnUpdate});
    Play();
}

void AuraDeathEffectUI::OnUpdate() {
    _elapsedTime += LTime::DeltaTime();
    const auto lifeTime = static_cast<float>(View().LifeTime);
    // The share of the life time that is left: 0.5 of 2 seconds elapsed gives 0.75. A life time of
    // 0 gives 0 at once, so the icon closes on its first update.
    const float fade = lifeTime > 0 ? std::clamp((lifeTime - _elapsedTime) / lifeTime, 0.f, 1.f) : 0.f;
    View().Icon->OwnMaterial().SetFloat("_Fade", fade);
    // The clamp above brings the value to exactly 0 when the time has run out, however long the
    // last frame was.
    if (fade <= 0) Close();
}

} // namespace Saltwake::World
