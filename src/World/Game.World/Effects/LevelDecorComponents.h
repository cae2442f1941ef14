#pragma once

#include "Shell/Game/Components/WaitForInitializationComponent.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class SceneObject;
class Template;
} // namespace Saltwake::Engine
namespace Saltwake::Game {
class GaussianStrokeComponent;
}

namespace Saltwake::World {

class WorldLevelData;

/// Fills a place with a random number of passers-by at random spawn points, one at most on each, and takes
/// them away with the place. They are not saved.
class NpcSpawnerComponent final : public WaitForInitializationComponent {
public:
    std::vector<Ref<Template>> npcPrefab;
    std::vector<Weak<SceneObject>> spawnPoints;
    int min = 0;
    int max = 0;

    const std::vector<Ref<SceneObject>>& Npcs() const { return _npcs; }

    void Describe(Fields& fields) override;

protected:
    bool InitializationCheck() override { return true; }
    void Initialize() override;
    void OnComponentDestroy() override;

private:
    std::vector<Ref<SceneObject>> _npcs;
};

/// Makes the soft outline on its object glow the stronger the nearer the hero comes.
class GaussianBlurPlayerReactionComponent final : public WaitForInitializationComponent {
public:
    float range = 5;
    /// Whose distance counts; the component's own object when unset.
    Weak<SceneObject> point;

    SceneObject& GetObj() const;
    void Describe(Fields& fields) override;

    /// The share of the full glow at that distance.
    static float GlowAt(float distance, float range);

protected:
    bool InitializationCheck() override;
    void Initialize() override;
    void OnComponentDestroy() override;

private:
    /// After each late update in which the outline is drawn.
    void OnStrokeUpdated();

    Ref<WorldLevelData> _worldLevelData;
    Weak<GaussianStrokeComponent> _gaussianStroke;
    float _initAlpha = 1;
};

/// Marks the sign that the ship and town views switch on while an upgrade is to be had.
class UpgradeSignComponent final : public Component {};

} // namespace Saltwake::World
