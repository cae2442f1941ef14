#pragma once

#include "Engine/Scene/Component.h"
#include "Shell/Game/Common/GameLayers.h"

namespace Saltwake::Game {

/// Destroys its object after a time.
class DelayedDestroyComponent final : public Component {
public:
    static constexpr bool Reusable = true;

    /// The seconds that are left.
    float Delay = 1;

    bool IsPaused() const { return _paused; }
    /// While paused, the time that is left stands still.
    void SetPaused(bool paused);

    void Describe(Fields& fields) override;
    void OnUpdate() override;

private:
    bool _paused = false;
};

/// Puts its object on a game layer and, if it is recursive, all below it that name no layer of their own.
class SetLayerComponent final : public Component {
public:
    void SetLayer() const;

    void Describe(Fields& fields) override;
    void OnCreate() override { SetLayer(); }

private:
    void Spread(const SceneObject& parent) const;

    GameLayers _layer = GameLayers::Player;
    bool _recursively = false;
};

/// Flattens its object and all below it to the depth 0, and then removes itself.
class SetZToZero final : public Component {
public:
    void OnStart() override;
};

/// Switches its object off on every platform that it does not list.
class EnableByPlatformComponent final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    std::vector<std::string> _platforms;
};

/// Sets the Text on its object once, when it starts, provided that the texts are loaded by then.
class TextLocalizationComponent final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    std::string _textKey;
};

} // namespace Saltwake::Game
