/*
 * Carries one character from construction to drop and passes each frame, cue, activation and death
 * on to its parts. The model's faction picks the loop that calls OnUpdate, which ticks the effects
 * manager and then, while the character is active, the controller. The effects manager is made
 * anew with each mapping. The active flag is kept here, so that a part which arrives while the
 * character is inactive is switched off on arrival.
 */
#include "World/Game.World/Characters/_Base/CharacterView.h"

#include "Base/Strings.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Shell/Game/Loops/CustomLoops.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Characters/_Base/CharacterControllerBase.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Effects/ViewEffectsManager.h"
#include "World/Game.World/ViewDescriptions/CharacterViewDescription.h"

namespace Saltwake::World {

CharacterView::CharacterView(ICharacter& model)
    : _model(&model),
      _viewDescription(&ViewBag::Get<CharacterViewDescription>(model.CharacterDescription())) {
    const Action update{this, &CharacterView::OnUpdate};
    // The tests run in order, and a faction allied with neither side is put on no loop here, so
    // nothing in this class then ticks its parts.
    if (FactionsUtil::IsAllyFaction(model.GetFaction(), Factions::Enemy)) LoopOn(CustomLoops::Npc, update);
    else if (FactionsUtil::IsAllyFaction(model.GetFaction(), Factions::Hero))
        LoopOn(CustomLoops::Player, update);
    model.Attach(model.CommonCategories().Died, this, &CharacterView::OnDied);
}

int CharacterView::MessageHash(std::string_view message) {
    return Strings::StableHash(message);
}

bool CharacterView::IsReady() const {
    return _view->IsReady();
}

void CharacterView::SetController(Ref<CharacterControllerBase> controller) {
    const bool isReplacement = _controller;
    if (isReplacement) _controller->Drop();
    _controller = std::move(controller);
    _controller->Character = this;
    if (isReplacement) _controller->InitializeController();
    // The flag starts as false, so parts set during assembly stay off until SetActive(true).
    if (!_isActive) _controller->SetActive(false);
}

void CharacterView::SetView(Ref<CharacterViewMappingBase> view) {
    const bool isReplacement = _view;
    if (isReplacement) _view->Drop();
    // The manager belongs to the mapping that it was made with, so it goes too; the field is
    // already empty when Drop runs.
    if (_viewEffectsManager) std::exchange(_viewEffectsManager, nullptr)->Drop();
    _view = std::move(view);
    _view->Character = this;
    _viewEffectsManager = New<ViewEffectsManager>(*this);
    if (isReplacement) _view->InitializeView();
    if (!_isActive) _view->SetActive(false);
}

void CharacterView::InitializeCharacter() {
    // An enemy's controller starts the state machine that its mapping builds.
    _view->InitializeView();
    _controller->InitializeController();
}

void CharacterView::SetActive(bool active, const HeroControllerState* state) {
    // Stored even while a part is missing, since SetController and SetView read it for a part that
    // comes later.
    _isActive = active;
    if (_view) _view->SetActive(active);
    if (_controller) _controller->SetActive(active, state);
}

void CharacterView::SendMessage(std::string_view message, Object* argument) {
    Message(*this, message, MessageHash(message), argument);
}

// Every frame for every character: the parts are asked whether they are set, not whether they live, which
// they do while they are held.
void CharacterView::OnUpdate() {
    if (ViewEffectsManager* effects = _viewEffectsManager.Held()) effects->Tick();
    if (CharacterControllerBase* controller = _controller.Held(); _isActive && controller) controller->Tick();
}

void CharacterView::OnDied() {
    if (_view) _view->OnDeath();
}

void CharacterView::OnDrop() {
    LoopBehaviour::OnDrop();
    // The constructor attached to the model, so without this its Died signal could still call a
    // character that is dropped.
    _model->Detach(_model->CommonCategories().Died, this, &CharacterView::OnDied);
    Message.Clear();
    if (_viewEffectsManager) _viewEffectsManager->Drop();
    if (_view) _view->Drop();
    if (_controller) _controller->Drop();
    // Only now, because a hero's last state still reaches for the mapping when its controller is dropped.
    _viewEffectsManager = nullptr;
    _view = nullptr;
    _controller = nullptr;
}

} // namespace Saltwake::World
