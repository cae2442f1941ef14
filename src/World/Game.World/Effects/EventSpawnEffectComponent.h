/*
 * Declares the component and its containers, each of which joins described settings with private
 * playback state. The settings come in through Describe, while the state is built up as messages
 * arrive and is not described. Subscriptions follow the component's enabling and disabling, with
 * _attached keeping the two sides paired.
 */
#pragma once

#include "Base/Color.h"
#include "Base/OrderedMap.h"
#include "Engine/Scene/Component.h"
#include "World/Game.World/Utils/DirectionUtil.h"
#include "World/Game.World/Utils/SortingOrderUtil.h"

namespace Saltwake::Engine {
class AudioClip;
class Template;
} // namespace Saltwake::Engine

namespace Saltwake::World {

class CharacterView;
struct EventSpawnEffectParams;

/// Turns a character's messages into effects: particles, sounds and shakes, with no code for each one. A
/// container without a destroy message makes a short-lived effect for every create message; one with a
/// destroy message keeps one effect, which the create message starts with a looping sound and the destroy
/// message stops.
class EventSpawnEffectComponent final : public Component {
public:
    struct EffectContainer {
        std::string createEvent;
        // Empty means that nothing is kept: each create message makes a separate instance, and
        // DestroyEffect returns at once.
        std::string destroyEvent;
        Ref<Template> prefab;
        bool isBack = false;
        bool originalLayer = false;
        float shakeTime = 0;
        float shakeFrequency = 0;
        float shakeIntensity = 0;
        // Lets a new one-shot sound cut off the one playing on the same source; pooled and looping
        // sounds ignore it.
        bool interruptCreatePlaying = false;
        std::vector<Ref<AudioClip>> createEventClips;
        bool usePool = false;
        bool use3d = false;
        // The least time between two sounds of this container, on the clock of Time::PreciseNow.
        float cooldown = 0.2f;

        void Describe(Fields& fields);

        void CreateEffect(SceneObject& parent, CharacterView& characterView,
                          EventSpawnEffectParams* effectParam);
        void DestroyEffect(CharacterView& characterView);
        void PlaySfx(CharacterView& characterView, bool interrupt, EventSpawnEffectParams* effectParam,
                     bool loop);
        void StopLoopSfx(CharacterView& characterView);
        void SetOrder(SceneObject& effectInstance, CharacterView& characterView);
        static void SetDirection(SceneObject& effectInstance, HorizontalDirection direction);
        static void SetColor(SceneObject& go, Color colour);
        void SetInstanceDirection(HorizontalDirection direction);

        SceneObject* EffectInstance() const { return _effectInstance; }
        const Ref<AudioClip>& LastClip() const { return _last; }

    private:
        // Lies far enough in the past for the first sound to pass the cooldown test.
        static constexpr double NeverPlayed = -1e9;

        void ApplyParams(SceneObject& instance, EventSpawnEffectParams* effectParam) const;

        double _lastPlayedTs = NeverPlayed;
        // The clip chosen last, recorded only when there are several to choose from.
        Ref<AudioClip> _last;
        // Set only for a container with a destroy event, and reused from one create message to the
        // next.
        Ref<SceneObject> _effectInstance;
        // Exists only for kept effects, whose order is set repeatedly on the same instance; for
        // others SetOrder passes null.
        std::optional<SortingOrderUtil::InitialOrdering> _initialOrdering;
    };

    std::vector<EffectContainer> effects;

    void Initialize(CharacterView& character);
    void Attach();
    void Detach();
    bool IsAttached() const { return _attached; }

    void Describe(Fields& fields) override;
    void OnEnable() override { Attach(); }
    void OnDisable() override { Detach(); }
    // Detaching after an earlier disable is harmless, as _attached is already false.
    void OnDestroy() override { Detach(); }

private:
    void OnMessageSend(CharacterView& view, std::string_view message, int hash, Object* argument);
    void OnUpdateDirection(HorizontalDirection direction);

    Weak<CharacterView> _characterView;
    // Message hash to positions in effects, in ascending order.
    OrderedMap<int, std::vector<int>> _createEvents;
    // Stays empty until some container names a destroy event, which lets OnMessageSend skip the
    // second lookup.
    std::optional<OrderedMap<int, std::vector<int>>> _destroyEvents;
    bool _attached = false;
};

} // namespace Saltwake::World
