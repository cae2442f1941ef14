/*
 * Connects the behaviour actions to projectile emitters and aiming lines through replaceable
 * delegates, whose defaults are the local functions and the line adapter defined here. A request
 * to fire goes from TryEmit through the delegate to a lookup by name, which readies the component
 * before its first emitter is used. Position requests take the same route but can fall back to a
 * plain scene object. All users of Instance() share one set of links, so a delegate replaced there
 * changes what each of them gets.
 */
#include "World/Game.World/FsmActions/FsmWorldLinks.h"

#include "Engine/ApplicationStatic.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Projectiles/EmitterDescription.h"
#include "World/Game.World/Aiming/LaserTag.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Projectiles/Emitters.h"

namespace Saltwake::World {

namespace {

ApplicationStatic<FsmWorldLinks> links;

// Searches depth first and does not test the root itself. With children A and B, a match deep
// under A wins over B, even if B has the name too, so names should be unique within a template.
SceneObject* FindByName(SceneObject& root, std::string_view name) {
    for (const Ref<SceneObject>& child : root.Children()) {
        if (child->Name() == name) return child.Get();
        if (SceneObject* found = FindByName(*child, name)) return found;
    }
    return nullptr;
}

/// The item emitter component of that name, made ready for its owner: the one that the mapping knows, or
/// else the one on the object of that name.
ItemEmitterComponent* FindItemEmitter(CharacterView& owner, std::string_view name) {
    ItemEmitterComponent* emitter = nullptr;
    // A name the mapping knows is settled here, even if its entry is null; the search through the
    // objects is for unknown names only.
    if (const Ref<ItemEmitterComponent>* known = owner.View()->Emitters.Find(name)) emitter = known->Get();
    else if (SceneObject* object = FindByName(*owner.View()->Root, name))
        emitter = object->GetComponent<ItemEmitterComponent>();
    if (!emitter) return nullptr;
    try {
        emitter->Create(owner);
    } catch (const InvalidOperationError&) {
        return nullptr; // Its slot holds nothing.
    }
    // A non-null result promises at least one emitter, which is what lets the callers take
    // GetEmitter(0) without a test.
    return emitter->Validate() && !emitter->Emitters().empty() ? emitter : nullptr;
}

bool EmitFrom(CharacterView& owner, std::string_view name, std::optional<float> angle,
              CharacterView* target) {
    ItemEmitterComponent* component = FindItemEmitter(owner, name);
    if (!component) return false;
    EmitterBase& emitter = component->GetEmitter(0);
    if (!angle) {
        const bool right = owner.View()->GetDirection() == HorizontalDirection::Right;
        // The fallbacks are 0 degrees for right and 180 for left, so a description that names
        // neither direction fires straight ahead.
        angle = emitter.Description->Node().GetFloat(right ? "rightDirection" : "leftDirection",
                                                     right ? 0.f : 180.f);
    }
    // The angle belongs to the emitter, not to the shot's data, so it has to be set before Emit.
    emitter.SetAngle(*angle);
    EmitData data;
    data.Target = target;
    emitter.Emit(target ? data : EmitData::Empty);
    return true;
}

std::vector<std::string> NamesOfEmitters(CharacterView& owner) {
    std::vector<std::string> names;
    // Components are listed without being created or validated, so a name here does not promise
    // that TryEmit will fire.
    for (const ItemEmitterComponent* emitter :
         owner.View()->Root->GetComponentsInChildren<ItemEmitterComponent>())
        names.push_back(emitter->GetSceneObject().Name());
    return names;
}

std::optional<Vector3> PositionOfEmitter(CharacterView& owner, std::string_view name) {
    const ItemEmitterComponent* component = FindItemEmitter(owner, name);
    return component ? std::optional(component->GetEmitter(0).Position()) : std::nullopt;
}

/// An aiming line drawn by a `LaserTag`. The line may go before the action lets go of it.
class LaserTagLine final : public IAimingLine {
public:
    explicit LaserTagLine(Ref<LaserTag> tag) : _tag(std::move(tag)) {}

    void SetTail(float tail) override { _tag->SetTail(tail); }
    void SetLength(float length) override { _tag->SetLength(length); }
    void SetPos(Vector3 from, Vector3 to) override {
        // Once the tag is no longer alive, the call is dropped, so an action can go on updating
        // its line without asking whether it still exists.
        if (_tag->Alive()) _tag->SetPos(from, to);
    }
    float CurrentAlpha() const override { return _tag->CurrentAlpha; }
    void SetAlpha(float alpha) override {
        if (_tag->Alive()) _tag->SetAlpha(alpha);
    }
    void ChangeAlpha(float from, float to, float time) override {
        if (_tag->Alive()) _tag->ChangeAlpha(from, to, time);
    }
    void ChangeAlpha(const Curve& curve, float time) override {
        if (_tag->Alive()) _tag->ChangeAlpha(curve, time);
    }
    void BindToCharacter(ICharacter& character) override {
        if (_tag->Alive()) _tag->BindToCharacter(character);
    }

private:
    // Holds the tag object for as long as the adapter lives, so Alive() can still be asked after
    // the line has gone.
    Ref<LaserTag> _tag;
};

} // namespace

FsmWorldLinks& FsmWorldLinks::Instance() {
    return *links;
}

// Each link gets a working default, so a test need only replace those it wants to watch.
FsmWorldLinks::FsmWorldLinks()
    : Emit(&EmitFrom), EmitterNames(&NamesOfEmitters), EmitterPosition(&PositionOfEmitter),
      CreateLine([](std::string_view address) -> Ref<IAimingLine> {
          return New<LaserTagLine>(New<LaserTag>(address));
      }),
      CreateTrackingLine(
          [](SceneObject& target, SceneObject& source, std::string_view address) -> Ref<IAimingLine> {
              // The target comes before the source here and in the LaserTag constructor; swapped,
              // the line would run the other way without a compile error.
              return New<LaserTagLine>(New<LaserTag>(target, source, address));
          }) {}

std::optional<Vector3> FsmWorldLinks::FindEmitterPosition(CharacterView& owner,
                                                          std::string_view emitter) const {
    if (EmitterPosition) {
        if (const std::optional<Vector3> position = EmitterPosition(owner, emitter)) return position;
    }
    // Also reached when the emitter exists but its slot is empty: the object of that name still
    // gives a usable place.
    if (const SceneObject* object = FindByName(*owner.View()->Root, emitter)) return object->Position();
    return std::nullopt;
}

SceneObject* FsmWorldLinks::FindEmitterObject(CharacterView& owner, std::string_view emitter) {
    return FindByName(*owner.View()->Root, emitter);
}

bool FsmWorldLinks::TryEmit(CharacterView& owner, std::string_view emitter, std::optional<float> angle,
                            CharacterView* target) const {
    // An unset delegate gives false, the same answer as an emitter that was not found.
    return Emit && Emit(owner, emitter, angle, target);
}

} // namespace Saltwake::World
