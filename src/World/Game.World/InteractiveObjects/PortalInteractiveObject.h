#pragma once

#include "Engine/Audio/AudioClip.h"
#include "World/Game.World/InteractiveObjects/InteractiveObjectBase.h"
#include "World/Game.World/InteractiveObjects/InteractiveObjectButtonUIBase.h"

namespace Saltwake::World {

/// A portal of an encounter: reaching it marks it on the mini-map, and its button asks the encounter to move
/// the party. Its clip sounds as the party comes out of it.
class PortalInteractiveObject final : public InteractiveObjectBase {
public:
    /// Each time the hero reaches the portal.
    Signal<> PortalActivated;

    Ref<InteractiveObjectButtonUIBase> CreateButton() override;
    const Ref<AudioClip>& Clip() const { return _clip; }

    void Describe(Fields& fields) override;

private:
    void OnZoneEnter() override { PortalActivated(); }
    void OnZoneExit() override {}
    void OnComponentDestroy() override;

    Ref<AudioClip> _clip;
};

class PortalInteractiveObjectButtonUI final : public InteractiveObjectButtonUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/InteractiveObjects/PortalButton"};
    /// With the portal; the encounter's view hears it.
    static inline const std::string Clicked = GEvent::GetUniqueCategory();

    explicit PortalInteractiveObjectButtonUI(PortalInteractiveObject& interactiveObject)
        : _interactiveObject(&interactiveObject) {}

    ButtonOrder GetOrder() const override { return ButtonOrder::Use; }

private:
    void InnerOnClick() override;

    Ref<PortalInteractiveObject> _interactiveObject;
};

} // namespace Saltwake::World
