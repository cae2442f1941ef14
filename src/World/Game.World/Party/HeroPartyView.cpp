/*
 * Keeps a view for every hero of the party, moves the shared camera point with the current one and
 * swaps heroes on request. Selection runs through the model: input reaches `InnerSelect`, which
 * asks the party to select a slot, and the party's `Selected` event comes back to `OnSelect`,
 * which swaps the views. `Load` must finish before `Create`, which instantiates the loaded
 * templates. A change of the party repeats both in `RebuildParty`. `OnUpdate` holds the current
 * hero's controller back until every hero is ready.
 */
#include "World/Game.World/Party/HeroPartyView.h"

#include "Base/Numbers.h"
#include "Engine/Animation/Animator.h"
#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Parties/HeroParty.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/Futures/CompositeFuture.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Common/GUI/CameraHelper.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Futures/Tweens/AlphaTweens.h"
#include "Shell/Game/Settings/Control/PlayerControlWrapper.h"
#include "Shell/Game/Utils/BLFrameworkExtensions.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/Characters/Player/HeroViewMapping.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Section/WorldExtensions.h"
#include "World/Game.World/ViewDescriptions/CharacterViewDescription.h"

namespace Saltwake::World {
namespace {

// The one source of a hero's template path, so that loading, instantiating and resetting reference
// counts all speak of the same asset.
const std::string& TemplateOf(const Hero& hero) {
    return ViewBag::Get<CharacterViewDescription>(hero.Description()).Prefab;
}

SpriteRenderer* SpriteOf(const CharacterView& view) {
    return view.View()->GetAnimator().GetSceneObject().GetComponent<SpriteRenderer>();
}

/// A switch shows the next hero at once, so the skins of the party wait out of sight ready to be drawn.
void KeepSkinsReady(const CharacterView& view, bool keep) {
    // `DropHeroes` also comes here, and a view without a mapping or root has no skins to mark.
    if (!view.View() || !view.View()->Root) return;
    for (const Animator* animator : view.View()->Root->GetComponentsInChildren<Animator>()) {
        if (!animator->Atlas()) continue;
        for (const auto& [name, sprite] : animator->Atlas()->Sprites())
            sprite->GetTexture().SetKeepsReady(keep);
    }
}

} // namespace

HeroPartyView::HeroPartyView(CurrentHeroParty& party) : _currentParty(&party) {
    Hero* current = party.CurrentHero();
    // Done before the handlers are attached and before any view exists: only the model changes,
    // and `Create` then picks up the living hero as current.
    if (current && current->IsDead() && party.CheckIsAnybodyAlive()) SwitchToLivingHero();

    BLFrameworkExtensions::Bind(party.Attach(party.Categories().Selected, this, &HeroPartyView::OnSelect),
                                this);
    BLFrameworkExtensions::Bind(
        party.Attach(party.Categories().Updated, this, &HeroPartyView::OnCurrentPartyUpdate), this);
    GEvent::Attach(HeroController::Select1, {this, &HeroPartyView::OnSelect1}, this);
    GEvent::Attach(HeroController::Select2, {this, &HeroPartyView::OnSelect2}, this);
    GEvent::Attach(HeroController::Select3, {this, &HeroPartyView::OnSelect3}, this);
    GEvent::Attach(HeroController::SwitchToLivingHero, {this, &HeroPartyView::SwitchToLivingHero}, this);

    if (SceneObject* camera = Scenes::FindObject("VirtualCamera"))
        _virtualCamera = camera->GetComponent<VirtualCamera>();
    _cameraPoint = SceneObject::Create("CameraPoint");
    // The camera follows a separate point, not a hero, so a switch of heroes or a rebuild of the
    // party does not take its target away.
    if (_virtualCamera) _virtualCamera->SetFollow(_cameraPoint.Get());
    _mainCamera = CameraHelper::Find(CameraHelper::Main);

    _control = New<PlayerControlWrapper>();
    _control->Enable();

    // Heroes and the camera point are placed in the update, the stamina meter in the late update,
    // so the meter is projected from the position of the same frame.
    LoopOn(Loops::Update, {this, &HeroPartyView::OnUpdate});
    LoopOn(Loops::LateUpdate, {this, &HeroPartyView::OnLateUpdate});
}

Ref<IFuture> HeroPartyView::Load() {
    const auto loads = New<CompositeFuture>();
    for (Hero* hero : _currentParty->Current().GetAll())
        loads->AddFuture(AssetManager::LoadAsset(TemplateOf(*hero)));
    return loads->Run();
}

void HeroPartyView::Create(Vector3 point, bool updateCamera) {
    // `RebuildParty` passes false, which leaves the camera where it is while the heroes are
    // replaced under it.
    if (updateCamera) {
        _cameraPoint->SetPosition(point + Vector3(0, CameraPointHeight, 0));
        if (_virtualCamera) {
            _virtualCamera->ForcePosition(Vector2(point));
            _virtualCamera->UpdatePose(0);
        }
    }
    for (const Link<Hero>& hero : _currentParty->Current().Characters()) {
        // A party slot may be empty, and such a slot gets no view.
        if (!hero) continue;
        const Ref<CharacterView> view = CreateCharacter(*hero, point);
        _heroes.Add(hero.Get(), view);
        view->SetActive(false);
    }
    // Stays empty when the party has no current hero or that hero has no view; `OnUpdate` and
    // `OnLateUpdate` then do nothing.
    _current = _heroes.GetOr(_currentParty->CurrentHero());
    if (_current) {
        _current->SetActive(true);
        // Until every hero has its weapon.
        _current->Controller()->SetActive(false);
    }
    _currentParty->SetMaxStamina();
}

Ref<CharacterView> HeroPartyView::CreateCharacter(Hero& hero, Vector3 point) {
    const auto view = New<CharacterView>(hero);
    // Controller and view are both set before `InitializeCharacter`. All heroes share the one
    // `_control`, so a cause that disables input holds across a switch.
    view->SetController(New<HeroController>(_control));
    // Takes the template as already loaded by `Load`; nothing here waits for it.
    const Ref<SceneObject> root = AssetManager::GetAsset<Template>(TemplateOf(hero))->Instantiate(point);
    view->SetView(New<HeroViewMapping>(*root));
    view->InitializeCharacter();
    view->View()->SortRenderers(0);
    KeepSkinsReady(*view, true);
    return view;
}

bool HeroPartyView::CheckIsReady() const {
    // True for an empty party as well, but `OnUpdate` gets here only with a current hero.
    return std::ranges::all_of(_heroes.Values(),
                               [](const Ref<CharacterView>& hero) { return hero->IsReady(); });
}

Vector3 HeroPartyView::Position() const {
    // Needs a current hero; callers that may have none test `_current` first.
    return _current->View()->Position();
}

void HeroPartyView::OnUpdate() {
    if (!_current) return;
    const Vector3 position = Position();
    _cameraPoint->SetPosition(position + Vector3(0, CameraPointHeight, 0) + CameraPointOffset);
    // Walked in place: a frame's update makes no list of them, and placing a hero changes no party.
    for (const auto& [model, hero] : _heroes)
        if (hero != _current) Cast<HeroViewMapping>(hero->View())->SyncPosition(position);
    // The assignment inside the condition is meant: once true, the heroes are no longer checked,
    // and the controller is started a single time until `RebuildParty` clears the flag.
    if (!_isReady && (_isReady = CheckIsReady())) _current->Controller()->SetActive(true);
    // The last step may end slightly below 0, which is why the tests ask for more than 0 and not
    // for equality.
    if (SelectCooldown > 0) SelectCooldown -= LTime::DeltaTime();
}

void HeroPartyView::OnLateUpdate() {
    if (!_current || !_mainCamera) return;
    const Vector3 screen = _mainCamera->WorldToScreen(Position() + Vector3(0, StaminaMeterHeight, 0));
    WorldExtensions::Instance().PlacingStaminaMeter(Vector2(screen));
}

void HeroPartyView::InnerSelect(int vIdx) {
    // All refusals come before `ResetSelectCooldown`, so a key press for an empty slot, a dead
    // hero or the current one costs no waiting time.
    if (SelectCooldown > 0) return;
    Hero* current = _currentParty->CurrentHero();
    if (current && _currentParty->GetHeroVIdx(*current) == vIdx) return;
    for (const VisibleSlot& slot : _currentParty->GetVSlots()) {
        if (slot.virtualIdx != vIdx) continue;
        // A visible slot's number is not an index into the party; `realIdx` translates it to the
        // place in `Characters`.
        Hero* hero = _currentParty->Current().Characters()[slot.realIdx].Get();
        if (!hero || !hero->CheckAvailable() || hero->IsDead()) return;
        ResetSelectCooldown();
        _currentParty->SelectVSlot(vIdx, true);
        return;
    }
}

void HeroPartyView::SwitchToLivingHero(Object*) {
    // Takes the first living hero in slot order, ignoring the cooldown and starting none, since a
    // dead hero must be replaceable at any moment. With nobody alive the selection stays as it is.
    for (const VisibleSlot& slot : _currentParty->GetVSlots()) {
        const Hero* hero = _currentParty->Current().Characters()[slot.realIdx].Get();
        if (hero && !hero->IsDead()) {
            _currentParty->SelectVSlot(slot.virtualIdx, true);
            return;
        }
    }
}

void HeroPartyView::OnSelect(const CoreParams&) {
    const Ref<CharacterView> previous = _current;
    const Ref<CharacterView> next = _heroes.GetOr(_currentParty->CurrentHero());
    // Covers a selected hero without a view, as before `Create`, and a repeated selection of the
    // same one.
    if (!next || next == previous) return;
    _current = next;
    if (!previous) {
        _current->SetActive(true);
        return;
    }
    // The order matters: the next hero is placed and the old controller's state is read while the
    // old hero is still active. That state goes into the activation, so the new hero carries on
    // from it.
    Cast<HeroViewMapping>(_current->View())->SyncPosition(previous->View()->Position());
    const HeroControllerState state = Cast<HeroController>(previous->Controller())->GetControllerState();
    previous->SetActive(false);
    _current->SetActive(true, &state);
    // The effect is shown only if it is already in memory; a switch does not wait for it.
    if (AssetManager::IsAssetLoaded(ChangeHeroVFX))
        AssetManager::GetAsset<Template>(ChangeHeroVFX)->Instantiate(_cameraPoint.Get());
}

void HeroPartyView::OnCurrentPartyUpdate(const CoreParams&, const CurrentHeroPartyHandlerArgs&) {
    // The rebuild has to wait for loading, so it runs as a coroutine and outlives this handler.
    FutureUtil::Coroutine(RebuildParty())->Run();
}

Routine HeroPartyView::RebuildParty() {
    if (_current) _current->SetActive(false);
    std::vector<Hero*> collection;
    for (const Ref<Hero>& hero : GlobalState::GetPlayer()
                                     .GetChild<HeroCollection>(BlEntityId::Heroes)
                                     .GetSortedCollection()
                                     .ToVector())
        collection.push_back(hero.Get());
    // The counts of all the player's heroes are reset before `Load` takes new references for the
    // present party. In the reverse order the fresh references would be wiped, and the release at
    // the end could free templates in use.
    ResetHeroTemplates(collection);
    co_yield Load();
    // The view may have been dropped while the templates were loading, and its members must then
    // be left alone.
    if (!Alive()) co_return;

    // Read before `DropHeroes` empties `_current`. Without a hero the feet are found from the
    // camera point: a point at height 6.5 gives 6.5 - 1.5 = 5.
    const Vector3 position =
        _current ? Position() : Vector3(_cameraPoint->Position()) - Vector3(0, CameraPointHeight, 0);
    _isReady = false;
    DropHeroes();
    Create(position, false);
    // Last, when the new heroes hold what they need; templates of heroes who left the party can go
    // now.
    AssetManager::ReleaseAllZeroReferencedAssets()->Run();
}

void HeroPartyView::Teleport(Vector3 position, EncounterRoom* encounterRoom, bool forceCameraPosition) {
    // The hero is switched off for the move and on again at the new place, and only then do the
    // listeners of `PartyTeleported` hear of it, so they read the new position.
    _current->SetActive(false);
    _current->View()->SetPosition(position);
    _current->SetActive(true);
    PartyTeleported(encounterRoom);
    if (!forceCameraPosition || !_virtualCamera) return;
    // The point is moved here too, as `OnUpdate` would do so only on its next run, and the damping
    // is cancelled so that the camera does not glide across the level.
    _cameraPoint->SetPosition(position + Vector3(0, CameraPointHeight, 0) + CameraPointOffset);
    _virtualCamera->ForcePosition(Vector2(position));
    _virtualCamera->CancelDamping();
}

Ref<IFuture> HeroPartyView::Hide(float time) {
    _current->View()->GaussianStrokeEnable(false);
    // `Hide` and `Show` share `_fade`: the running one is cancelled first, or two would write the
    // same sprite's alpha. Each starts from a fixed end, 1 or 0, whatever the alpha is at that
    // moment.
    if (_fade) _fade->Cancel();
    _fade = New<SpriteAlphaFuture>(SpriteOf(*_current), 1, 0, time);
    return _fade->Run();
}

Ref<IFuture> HeroPartyView::Show(float time) {
    if (_fade) _fade->Cancel();
    _fade = New<SpriteAlphaFuture>(SpriteOf(*_current), 0, 1, time);
    // Held weakly, because the hero may be dropped or replaced before the fade ends. The stroke
    // returns to the hero that was faded in, not to whoever is current by then.
    const Weak<CharacterView> shown = _current;
    _fade->AddListener(FutureCompletionState::Done, [shown] {
        if (shown && shown->View()) shown->View()->GaussianStrokeEnable(true);
    });
    return _fade->Run();
}

void HeroPartyView::TryShowDeathTutorialOverlay() {
    if (Preferences::GetInt(PartyIsDead) != 1) return;
    // The flag is cleared before the cooldown is tested, so a death inside the cooldown is used up
    // and does not bring the lesson later.
    Preferences::SetInt(PartyIsDead, 0);
    const int64_t now = GlobalState::GetPlayer().GetContextSession().UtcNow() / 1000;
    // A stored time that is not a number counts as none, as a missing one does.
    const int64_t last = Numbers::TryParseLong(Preferences::GetString(PartyDeathTs, "0")).value_or(0);
    // With the last lesson at 100,000 the difference at 128,800 is exactly 28,800 and still
    // refused; one second later it is shown. A stored 0 lets the first lesson through.
    if (now - last <= DeathTutorialOverlayCooldown) return;
    Preferences::SetString(PartyDeathTs, std::to_string(now));
    WorldExtensions::Instance().OpeningDeathTutorial();
}

void HeroPartyView::TryShowNewHeroOverlay() {
    WorldExtensions::Instance().OfferingNewHeroes();
}

void HeroPartyView::IncDisableControlCause(DisableControlCauseEnum cause) {
    if (_control) _control->IncDisableControlCause(cause);
}

void HeroPartyView::ClearDisableControlCause(DisableControlCauseEnum cause) {
    if (_control) _control->ClearDisableControlCause(cause);
}

void HeroPartyView::DecDisableControlCause(DisableControlCauseEnum cause) {
    if (_control) _control->DecDisableControlCause(cause);
}

void HeroPartyView::DropHeroes() {
    for (const Ref<CharacterView>& hero : _heroes.Values()) {
        // Must come before `Drop`, while the view can still be asked for its animators.
        KeepSkinsReady(*hero, false);
        hero->Drop();
    }
    _heroes.Clear();
    _current = nullptr;
}

void HeroPartyView::ResetHeroTemplates(const std::vector<Hero*>& heroes) const {
    for (const Hero* hero : heroes) AssetManager::ResetReferenceCounterForAsset(TemplateOf(*hero));
}

void HeroPartyView::OnDrop() {
    // The loops stop first, so no update meets half-dropped members. `_control` and `_cameraPoint`
    // are emptied before they are dropped or destroyed, so anything called back meanwhile finds
    // null. The heroes go before the counts of their templates are reset.
    LoopOffAll();
    PartyTeleported.Clear();
    if (_fade) _fade->Cancel();
    if (_control) std::exchange(_control, nullptr)->Drop();
    if (_cameraPoint) std::exchange(_cameraPoint, nullptr)->Destroy();
    DropHeroes();
    ResetHeroTemplates(_currentParty->Current().GetAll());
    LoopBehaviour::OnDrop();
}

} // namespace Saltwake::World
