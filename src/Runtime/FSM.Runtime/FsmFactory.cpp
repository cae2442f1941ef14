/*
 * Keeps a process-wide table from a node's "type" to the function that builds its action. A kind
 * must have been added before Create meets it in a node.
 */
#include "Runtime/FSM.Runtime/FsmFactory.h"

#include "Runtime/FSM.Runtime/FsmActionBase.h"

#include <map>

namespace Saltwake::FSM {
namespace {

auto& FactoryMethods() {
    // Made on first use, so kinds can be registered during static initialisation; std::less<>
    // allows lookup by string_view.
    static std::map<std::string, FsmFactory::FactoryMethod, std::less<>> methods;
    return methods;
}

} // namespace

void FsmFactory::Add(std::string type, FactoryMethod factoryMethod) {
    if (!FactoryMethods().emplace(type, factoryMethod).second) {
        throw ArgumentError("The action kind \"" + type + "\" is already registered");
    }
}

bool FsmFactory::Contains(std::string_view type) {
    return FactoryMethods().contains(type);
}

Ref<FsmActionBase> FsmFactory::Create(const RawNode& node, Fsm& fsm, FsmState& state) {
    const std::string type = node.GetString("type");
    const auto found = FactoryMethods().find(type);
    if (found == FactoryMethods().end()) {
        throw KeyNotFoundError("Unknown action kind \"" + type + "\" in the state \"" + state.Id() + "\"");
    }
    Ref<FsmActionBase> action = found->second(node);
    // The factory method gets only the node, so an action's constructor cannot use its machine or
    // state yet.
    action->SetParents(fsm, state);
    return action;
}

} // namespace Saltwake::FSM
