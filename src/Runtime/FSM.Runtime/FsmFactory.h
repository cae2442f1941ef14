#pragma once

#include "Base/Object.h"
#include "Runtime/FSM.Runtime/Library.h"
#include "Runtime/JsonRawNode/RawNode.h"

#include <string>
#include <string_view>

namespace Saltwake::FSM {
class Fsm;
class FsmActionBase;
class FsmState;
} // namespace Saltwake::FSM

/// Builds actions by the "type" of their node. Kinds are registered once and stay for the process.
namespace Saltwake::FSM::FsmFactory {

using FactoryMethod = Ref<FsmActionBase> (*)(const RawNode& node);

/// Throws when the kind is already registered.
void Add(std::string type, FactoryMethod factoryMethod);

/// Registers a class that is constructed from its node.
template <class Action>
void Add(std::string type) {
    Add(std::move(type), [](const RawNode& node) -> Ref<FsmActionBase> { return New<Action>(node); });
}

bool Contains(std::string_view type);

/// Throws for an unknown kind.
Ref<FsmActionBase> Create(const RawNode& node, Fsm& fsm, FsmState& state);

} // namespace Saltwake::FSM::FsmFactory
