#include "Engine/Scene/Scheduler.h"

#include "Engine/Scene/SceneObject.h"

#include <utility>
#include <vector>

namespace Saltwake::Engine {
namespace {

/// A member that leaves is replaced by null, so that a running pass can go on by index. One that has
/// nothing to do keeps its place asleep, so that a pass goes by without reaching for the component.
struct FrameMember {
    Component* Member;
    bool Awake = true;
};

struct FrameList {
    void (Component::*Method)();
    std::vector<FrameMember> Members{};
    bool HasGaps = false;
};

FrameList frameLists[] = {
    {&Component::OnFixedStep}, {&Component::OnUpdate}, {&Component::OnLateUpdate}, {&Component::OnGui}};
std::vector<Ref<Component>> unstarted;
std::vector<Ref<Component>> doomedComponents;
std::vector<Ref<SceneObject>> doomedObjects;

} // namespace

void Scheduler::Join(Component& component) {
    if (component._started) JoinFrameHooks(component);
    else if (component.GetType().Hooks != 0) unstarted.emplace_back(&component);
}

void Scheduler::JoinFrameHooks(Component& component) {
    for (int hook = 0; hook < Component::FrameHookCount; ++hook) {
        if (!component.GetType().Uses(static_cast<Hook>(hook))) continue;
        auto& members = frameLists[hook].Members;
        component._frameSlots[hook] = static_cast<int>(members.size());
        members.push_back({&component});
    }
}

void Scheduler::Leave(Component& component) {
    for (int hook = 0; hook < Component::FrameHookCount; ++hook) {
        const int slot = std::exchange(component._frameSlots[hook], -1);
        if (slot < 0) continue;
        frameLists[hook].Members[slot] = {nullptr, false};
        frameLists[hook].HasGaps = true;
    }
}

void Scheduler::SetAwake(Component& component, Hook hook, bool awake) {
    const int slot = component._frameSlots[static_cast<int>(hook)];
    if (slot >= 0) frameLists[static_cast<int>(hook)].Members[slot].Awake = awake;
}

void Scheduler::DestroyAtFrameEnd(Component& component) {
    doomedComponents.emplace_back(&component);
}

void Scheduler::DestroyAtFrameEnd(SceneObject& object) {
    doomedObjects.emplace_back(&object);
}

void Scheduler::RunStarts() {
    while (!unstarted.empty()) {
        for (const auto& component : std::exchange(unstarted, {})) {
            if (!component->_running || component->_started) continue;
            component->_started = true;
            JoinFrameHooks(*component);
            component->Call(&Component::OnStart);
        }
    }
}

void Scheduler::Run(Hook hook) {
    CloseGaps(static_cast<int>(hook));
    const FrameList& list = frameLists[static_cast<int>(hook)];
    // Those who join during the pass wait for the next one.
    const std::size_t count = list.Members.size();
    for (std::size_t index = 0; index < count; ++index) {
        // Read afresh each time: a call may wake, put to sleep or add members.
        const FrameMember member = list.Members[index];
        if (member.Awake) member.Member->Call(list.Method);
    }
}

void Scheduler::CloseGaps(int hook) {
    FrameList& list = frameLists[hook];
    if (!std::exchange(list.HasGaps, false)) return;
    std::erase_if(list.Members, [](const FrameMember& member) { return !member.Member; });
    for (int slot = 0; const FrameMember& member : list.Members) member.Member->_frameSlots[hook] = slot++;
}

void Scheduler::RunDestruction() {
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        for (const auto& component : std::exchange(doomedComponents, {})) component->DestroyNow();
        for (const auto& object : std::exchange(doomedObjects, {})) object->DestroyNow();
    }
}

void Scheduler::Clear() {
    RunDestruction();
    unstarted.clear();
    for (int hook = 0; hook < Component::FrameHookCount; ++hook) CloseGaps(hook);
}

} // namespace Saltwake::Engine
