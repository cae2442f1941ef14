/*
 * Groups live markers by key in a shared map and lets the first member's sprite stand for the
 * whole group. Initialize joins a group and starts a late-update loop; OnComponentDestroy leaves
 * it and redraws through whichever member is then first. SetState leads to ApplyState, which picks
 * the sprite and color. In each frame OnTick moves the mark once, and AfterFrame clears the flag
 * that holds back a second move. A marker without a sprite joins no group, so `_initialized`
 * guards these paths.
 */
#include "World/Game.World/InteractiveObjects/MarkerInteractiveObject.h"

#include "Base/Strings.h"
#include "Engine/ApplicationStatic.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Fields.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/LoopBehaviour.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"

#include <map>
#include <numbers>

namespace Saltwake::World {

const Color MarkerInteractiveObject::ActiveColor = Color::FromBytes(255, 199, 61);
const Color MarkerInteractiveObject::PassiveColor = Color::FromBytes(207, 207, 207);

struct MarkerInteractiveObject::Group {
    std::vector<Weak<MarkerInteractiveObject>> Members;
};

namespace {

ApplicationStatic<std::map<std::string, MarkerInteractiveObject::Group, std::less<>>> states;
int nextUnkeyed = 0;

constexpr float FullTurn = 2 * std::numbers::pi_v<float>;

} // namespace

void MarkerInteractiveObject::Describe(Fields& fields) {
    InteractiveObjectBase::Describe(fields);
    fields.Optional("markerKey", _markerKey);
    fields.Optional("spr", _spr);
    fields.Optional("markSpeed", _markSpeed);
    fields.Optional("markRadius", _markRadius);
}

void MarkerInteractiveObject::Initialize() {
    InteractiveObjectBase::Initialize();
    if (!_spr) return;
    // The rest position is read before OnTick starts to shift the sprite, since the bobbing is
    // added to it.
    _localPosition = _spr->GetSceneObject().LocalPosition();
    _spr->SetEnabled(false);
    if (Strings::Trim(_markerKey).empty()) _markerKey = fmt::format("#marker{}", nextUnkeyed++);
    auto found = states->find(_markerKey);
    if (found == states->end()) found = states->emplace(_markerKey, Group()).first;
    found->second.Members.push_back(this);
    _initialized = true;
    _lateLoop = New<LoopTransit>();
    _lateLoop->LoopOn(Loops::LateUpdate, {this, &MarkerInteractiveObject::AfterFrame});
}

void MarkerInteractiveObject::OnComponentDestroy() {
    if (_initialized) {
        _initialized = false;
        if (const Ref<LoopTransit> loop = std::exchange(_lateLoop, nullptr)) loop->Drop();
        const auto found = states->find(_markerKey);
        if (found != states->end()) {
            std::erase_if(found->second.Members, [&](const Weak<MarkerInteractiveObject>& member) {
                return !member || member.Get() == this;
            });
            // An empty group has to go, since FirstOfGroup reads the front without a check. If
            // this marker was the first, the next one's sprite takes over and ApplyState draws it.
            if (found->second.Members.empty()) states->erase(found);
            else found->second.Members.front()->ApplyState();
        }
    }
    InteractiveObjectBase::OnComponentDestroy();
}

// Works only for a marker that has joined: the lookup is not checked, so callers test
// `_initialized` first, and `_markerKey` must not change after Initialize.
MarkerInteractiveObject::Group& MarkerInteractiveObject::OwnGroup() const {
    return states->find(_markerKey)->second;
}

MarkerInteractiveObject& MarkerInteractiveObject::FirstOfGroup() const {
    return *OwnGroup().Members.front();
}

void MarkerInteractiveObject::SetState(int state) {
    if (_state == state) return;
    _state = state;
    ApplyState();
}

void MarkerInteractiveObject::ApplyState() {
    if (!_initialized) return;
    // The numeric order of the states is their ranking: members at InCompleted (2) and Activated
    // (3) give 3, so the mark is ActiveSpr in ActiveColor.
    int groupState = 0;
    for (const Weak<MarkerInteractiveObject>& member : OwnGroup().Members) {
        if (member) groupState = std::max(groupState, member->State());
    }
    SpriteRenderer& mark = *FirstOfGroup()._spr;
    // Hidden first, so that returning early, outside the zone or at state 0, leaves no mark
    // showing.
    mark.SetEnabled(false);
    if (!CheckInColliderZone()) return;

    std::string_view sprite;
    Color color;
    switch (groupState) {
    case InActivated: sprite = ActiveSpr, color = PassiveColor; break;
    case InCompleted: sprite = CompleteSpr, color = PassiveColor; break;
    case Activated: sprite = ActiveSpr, color = ActiveColor; break;
    case Completed: sprite = CompleteSpr, color = ActiveColor; break;
    default: return;
    }
    mark.SetSprite(Assets::Load<SpriteAtlas>(UIAtlas)->Find(sprite));
    mark.SetColor(color);
    mark.SetEnabled(true);
}

void MarkerInteractiveObject::OnTick() {
    if (!_initialized) return;
    MarkerInteractiveObject& first = FirstOfGroup();
    // The first member to tick in a frame moves the mark by its own phase, speed and radius; the
    // others stop here. At the default speed of 4, a full bob takes 6.28 / 4, about 1.57 seconds.
    if (first._isMarkerUpdated) return;
    _rad += _markSpeed * LTime::DeltaTime();
    // The cosine takes radians, so the phase wraps at a full turn and the mark bobs on smoothly.
    if (_rad >= FullTurn) _rad -= FullTurn;
    first._spr->GetSceneObject().SetLocalPosition(_localPosition +
                                                  Vector3(0, _markRadius * std::cos(_rad), 0));
    first._isMarkerUpdated = true;
}

void MarkerInteractiveObject::AfterFrame() {
    if (!_initialized) return;
    MarkerInteractiveObject& first = FirstOfGroup();
    SpriteRenderer& mark = *first._spr;
    // A parent with a negative x scale mirrors its children, so the mark is flipped back.
    if (const SceneObject* parent = mark.GetSceneObject().Parent()) mark.SetFlipX(parent->Scale().x < 0);
    first._isMarkerUpdated = false;
}

void MarkerInteractiveObject::OnDialogStart(Object* dialog) {
    InteractiveObjectBase::OnDialogStart(dialog);
    // Switches the scene object rather than the renderer, so the enabled flag that ApplyState sets
    // is still there when the dialog ends.
    if (_initialized) _spr->GetSceneObject().SetActive(false);
}

void MarkerInteractiveObject::OnDialogFinish(Object* dialog) {
    InteractiveObjectBase::OnDialogFinish(dialog);
    if (_initialized) _spr->GetSceneObject().SetActive(true);
}

} // namespace Saltwake::World
