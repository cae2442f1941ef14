/*
 * Gives tests of the party window a player whose commands can be read back. SetUp builds on the
 * shared fixture, preloads the heroes' bodies and registers a communication service whose provider
 * keeps what it is sent. A test taps nodes by path, then Commands() flushes the service and takes
 * the batch; LastCommands() holds that batch until the next call.
 */
#pragma once

#include "Engine/UI/Text.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Services/Communication/CommunicationService.h"
#include "Shell/Game/Services/Communication/Providers/MockCommunicationProvider.h"
#include "Shell/Game/Services/View/ViewSynchronizationService.h"
#include "World/Game.World/Section/WorldSetup.h"
#include "World/Game.World/Utils/GetResourcesUtil.h"
#include "tests/World/UI/KeepingProvider.h"
#include "tests/World/UI/SharedWidgetsFixture.h"

namespace Saltwake::World {

/// A player on the ship with the captain, the archer, the mage and the samurai, the figures of every hero,
/// and a communication service whose commands the test reads.
class PartyWindowTest : public SharedWidgetsTest {
protected:
    explicit PartyWindowTest(DisplayMode display = DisplayMode::None) : SharedWidgetsTest(display) {}

    void SetUp() override {
        SharedWidgetsTest::SetUp();
        for (const std::string& address : GetResourcesUtil::GetFullBodyCharactersResources())
            Preload(address);
        Preload("CharacterView");
        const auto services = Locator::Get(WorldSetup::Container);
        services->Register(New<ViewSynchronizationService>());
        _provider = New<KeepingProvider>();
        _service = New<CommunicationService>("party", _provider);
        _service->Attach(GetPlayer());
        services->Register(_service);
    }

    void TearDown() override { ui.DropAllUI(); }

    /// The ids of the commands queued since the last call.
    std::vector<std::string> Commands() {
        // Without the flush and the step, commands still queued would be missed. Sent is cleared
        // afterwards, so a second call with nothing queued returns an empty list and empties
        // LastCommands() too.
        _service->Flush();
        Step();
        std::vector<std::string> ids;
        for (const Json& command : _provider->Sent) ids.push_back(command["id"].AsString());
        _last = _provider->Sent;
        _provider->Sent.clear();
        return ids;
    }
    const std::vector<Json>& LastCommands() const { return _last; }

    static SceneObject& Node(const IUIObject& owner, std::string_view path) {
        SceneObject* node = owner.GetSceneObject().Find(path);
        // A wrong path throws here, so that Shown cannot mistake a missing node for a hidden one.
        if (!node) throw InvalidOperationError(fmt::format("no node {}", path));
        return *node;
    }
    static std::string TextOf(const IUIObject& owner, std::string_view path) {
        return Deref(Node(owner, path).GetComponent<Engine::Text>()).GetText();
    }
    static bool Shown(const IUIObject& owner, std::string_view path) {
        return Node(owner, path).IsActiveInHierarchy();
    }

    using SharedWidgetsTest::Tap;
    // The using-declaration above is needed, since this overload would otherwise hide the base's
    // Tap.
    void Tap(const IUIObject& owner, std::string_view path) { Tap(Node(owner, path)); }

    Hero& HeroOf(std::string_view key) const {
        return Context().GetChild<HeroCollection>(BlEntityId::Heroes).Item(key);
    }

    // Party 0 starts with the captain, the archer and an empty third place; parties 1 and 2 have
    // nobody.
    static constexpr std::string_view Crew =
        R"({"heroes": {"archer": {"status": 1}, "mage": {"status": 1}, "samurai": {"status": 1}},
            "hero-parties": {"0": {"set": ["heroes.captain", "heroes.archer", ""], "slots": null}, "1": {}, "2": {}}})";

    Ref<KeepingProvider> _provider;
    Ref<CommunicationService> _service;
    std::vector<Json> _last;
};

} // namespace Saltwake::World
