#include "Engine/Scene/Scheduler.h"

#include "Base/Prefetch.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Saltwake::Engine {
namespace {

/// A member that leaves is replaced by null, so that a running pass can go on by index. One that has
/// nothing to do keeps its place asleep, so that a pass goes by without reaching for the component.
/// Members lie in the order in which they joined, so a member is found by that order, and closing the
/// gaps writes nothing into the components.
struct FrameMember {
    Component* Member;
    /// The order of joining, and whether it is awake in the lowest bit.
    std::uint64_t Key;

    std::uint64_t Order() const { return Key >> 1; }
    bool Awake() const { return (Key & 1) != 0; }
    void SetAwake(bool awake) { Key = (Key & ~std::uint64_t{1}) | (awake ? 1 : 0); }
};

struct FrameList {
    void (Component::*Method)();
    std::vector<FrameMember> Members{};
    /// Members that left. A pass goes by them as by those asleep, so they are closed up only once
    /// they are many, rather than each time a few leave.
    std::size_t Gaps = 0;
};

FrameList frameLists[] = {
    {&Component::OnFixedStep}, {&Component::OnUpdate}, {&Component::OnLateUpdate}, {&Component::OnGui}};
std::vector<Ref<Component>> unstarted;
std::vector<Ref<Component>> doomedComponents;
std::vector<Ref<SceneObject>> doomedObjects;
std::uint64_t joins = 0;

/// The component's place in the list, or null when it is not there.
FrameMember* Find(FrameList& list, const Component& component, std::uint64_t order) {
    const auto found = std::ranges::lower_bound(list.Members, order, {}, &FrameMember::Order);
    return found != list.Members.end() && found->Order() == order && found->Member == &component ? &*found
                                                                                                 : nullptr;
}

} // namespace

void Scheduler::Join(Component& component) {
    if (component._started) JoinFrameHooks(component);
    else if (component.GetType().Hooks != 0) unstarted.emplace_back(&component);
}

void Scheduler::JoinFrameHooks(Component& component) {
    const std::uint64_t order = ++joins;
    component._frameOrder = order;
    for (int hook = 0; hook < Component::FrameHookCount; ++hook) {
        if (!component.GetType().Uses(static_cast<Hook>(hook))) continue;
        component._frameHooks = static_cast<std::uint8_t>(component._frameHooks | 1 << hook);
        frameLists[hook].Members.push_back({&component, order << 1 | 1});
    }
}

void Scheduler::Leave(Component& component) {
    for (int hook = 0; hook < Component::FrameHookCount; ++hook) {
        if ((component._frameHooks >> hook & 1) == 0) continue;
        if (FrameMember* member = Find(frameLists[hook], component, component._frameOrder)) {
            member->Member = nullptr;
            member->SetAwake(false);
            ++frameLists[hook].Gaps;
        }
    }
    component._frameHooks = 0;
}

void Scheduler::SetAwake(Component& component, Hook hook, bool awake) {
    if ((component._frameHooks >> static_cast<int>(hook) & 1) == 0) return;
    if (FrameMember* member = Find(frameLists[static_cast<int>(hook)], component, component._frameOrder))
        member->SetAwake(awake);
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
    if (FrameList& list = frameLists[static_cast<int>(hook)]; list.Gaps * 8 > list.Members.size())
        CloseGaps(static_cast<int>(hook));
    const FrameList& list = frameLists[static_cast<int>(hook)];
    // Those who join during the pass wait for the next one.
    const std::size_t count = list.Members.size();
    // Components lie apart and have gone cold in the wait for the last frame: each awake one is asked for
    // some calls ahead, so that its load overlaps the calls before it.
    constexpr std::size_t LookAhead = 4;
    const auto askFor = [&](std::size_t index) {
        if (const FrameMember ahead = list.Members[index]; ahead.Awake()) Prefetch(ahead.Member, 2 * 64);
    };
    for (std::size_t index = 0; index < std::min(count, LookAhead); ++index) askFor(index);
    for (std::size_t index = 0; index < count; ++index) {
        if (index + LookAhead < count) askFor(index + LookAhead);
        // Read afresh each time: a call may wake, put to sleep or add members.
        const FrameMember member = list.Members[index];
        if (member.Awake()) member.Member->Call(list.Method);
    }
}

void Scheduler::CloseGaps(int hook) {
    FrameList& list = frameLists[hook];
    if (std::exchange(list.Gaps, 0) == 0) return;
    std::erase_if(list.Members, [](const FrameMember& member) { return !member.Member; });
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
