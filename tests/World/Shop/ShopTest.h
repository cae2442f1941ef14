#pragma once

#include "Engine/Input/InputSimulator.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/UISystem.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Services/Communication/CommunicationService.h"
#include "Shell/Game/Services/Communication/Providers/MockCommunicationProvider.h"
#include "World/Game.World/Section/WorldSetup.h"
#include "World/Game.World/Utils/GetResourcesUtil.h"
#include "tests/World/UI/SharedWidgetsFixture.h"

namespace Saltwake::World {

/// Answers as the offline game does, and keeps the ids of the commands that reached it.
class RecordingProvider final : public ICommunicationProvider {
public:
    bool Mock() const override { return false; }
    Ref<IRequestFuture> SendRequest(const std::string& userId, const ICommand& request,
                                    Delegate<bool()> flashingCheckFunc) override {
        return _answers->SendRequest(userId, request, std::move(flashingCheckFunc));
    }
    Ref<IRequestFuture> SendCommands(const std::string& userId,
                                     const std::vector<Ref<ICommand>>& commands) override {
        for (const Ref<ICommand>& command : commands) Sent.push_back(command->Serialize()["id"].AsString());
        return _answers->SendCommands(userId, commands);
    }

    std::vector<std::string> Sent;

private:
    Ref<MockCommunicationProvider> _answers = New<MockCommunicationProvider>();
};

/// A new player on the shipped data, the shop's and the inventory's windows on a screen, and a finger.
class ShopTest : public SharedWidgetsTest {
protected:
    ShopTest() : SharedWidgetsTest(DisplayMode::Offscreen) {}

    void SetUp() override {
        SharedWidgetsTest::SetUp();
        Preload("UIAtlases/UIAtlas0");
        // The heroes on the summoning's card, which the world section loads for the game.
        for (const std::string& address : GetResourcesUtil::GetFullBodyCharactersResources()) {
            if (!address.empty()) Preload(address);
        }
        _service = New<CommunicationService>("shop", provider);
        Locator::Get(WorldSetup::Container)->Register(_service);
    }

    void TearDown() override { ui.DropAllUI(); }

    SimpleResource& Resource(std::string_view key) const {
        return Context().GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources)[key];
    }

    /// Has the commands that answer model events queued as well, as the game does.
    void AttachCommands() { _service->Attach(GetPlayer()); }

    /// The commands sent so far, after sending what is queued.
    std::vector<std::string> SentCommands() {
        _service->Flush();
        Step(2);
        return provider->Sent;
    }

    /// The first UI object of that class, else the first window of it, or null.
    template <class T>
    T* Find() const {
        for (const Ref<IUIObject>& object : ui.UIObjects()) {
            if (auto* found = As<T>(object.Get())) return found;
        }
        for (const Ref<WindowInfo>& entry : ui.Windows()) {
            if (auto* found = As<T>(entry->Window.Get())) return found;
        }
        return nullptr;
    }

    /// The one active object of that name.
    static SceneObject& Node(std::string_view name) {
        std::vector<SceneObject*> found;
        for (UIRect* rect : Scenes::FindComponents<UIRect>(false)) {
            if (rect->GetSceneObject().Name() == name && rect->GetSceneObject().IsActiveInHierarchy())
                found.push_back(&rect->GetSceneObject());
        }
        if (found.size() != 1)
            throw InvalidOperationError(fmt::format("{} active objects are named {}", found.size(), name));
        return *found.front();
    }

    /// The active descendant of that name.
    static SceneObject& Within(const IUIObject& owner, std::string_view name) {
        for (UIRect* rect : owner.GetSceneObject().GetComponentsInChildren<UIRect>()) {
            if (rect->GetSceneObject().Name() == name) return rect->GetSceneObject();
        }
        throw InvalidOperationError(fmt::format("No {} in {}", name, owner.GetSceneObject().Path()));
    }

    /// A finger down and up where a player could tap it.
    void Tap(SceneObject& object) {
        const UISystem::TapPoint point = UISystem::Instance().FindTapPoint(object);
        if (!point.Point) throw InvalidOperationError(fmt::format("{}: {}", object.Path(), point.Problem));
        InputSimulator::TouchDown(0, *point.Point);
        Step();
        InputSimulator::TouchUp(0, *point.Point);
        // As a player taps, with the shows that a tap starts ended before the next.
        StepSeconds(0.3f);
    }
    void Tap(std::string_view name) { Tap(Node(name)); }

    Ref<RecordingProvider> provider = New<RecordingProvider>();

private:
    Ref<CommunicationService> _service;
};

} // namespace Saltwake::World
