/*
 * Holds one pair of factories through which effect views obtain emitters without depending on the
 * code that makes them. Register replaces both factories, Unregister empties both, and the two
 * create functions forward to whichever is set.
 */
#include "World/Game.World/Effects/EffectEmitters.h"

#include "Engine/ApplicationStatic.h"

namespace Saltwake::World::EffectEmitters {
namespace {

struct Registration {
    Factory Create;
    ComponentFactory CreateOn;
};

ApplicationStatic<Registration> registration;

} // namespace

void Register(Factory factory, ComponentFactory componentFactory) {
    registration->Create = std::move(factory);
    registration->CreateOn = std::move(componentFactory);
}

void Unregister() {
    *registration = {};
}

Ref<IEffectEmitter> Create(ICharacter& owner, const EmitterDescription& description) {
    // The test matters because calling an empty std::function throws std::bad_function_call.
    return registration->Create ? registration->Create(owner, description) : nullptr;
}

Ref<IEffectEmitter> CreateOn(SceneObject& holder, CharacterView& owner) {
    return registration->CreateOn ? registration->CreateOn(holder, owner) : nullptr;
}

} // namespace Saltwake::World::EffectEmitters
