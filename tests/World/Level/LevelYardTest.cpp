#include "tests/World/Level/LevelYardTest.h"

#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Scene/Scene.h"
#include "Model/Game.Models/Projectiles/EmitterDescription.h"
#include "Runtime/SharedUtils/Services/ILocatorContainer.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "World/Game.World/Level/Hazards/LevelEmitter.h"
#include "World/Game.World/Level/Weather/CurrentRainMap.h"
#include "World/Game.World/Section/WorldSetup.h"

namespace Saltwake::World {
namespace {

/// Fires nothing, and tells the test of each shot.
class RecordingEmitter final : public DroppableObjectBase, public ILevelEmitter {
public:
    RecordingEmitter(std::string key, SceneObject& tracked,
                     Delegate<void(const std::string&, Vector3, float)> shot)
        : _key(std::move(key)), _tracked(&tracked), _shot(std::move(shot)) {}

    void SetAngle(float degrees) override { _angle = degrees; }
    void Emit() override { _shot(_key, _tracked->Position(), _angle); }

private:
    std::string _key;
    Weak<SceneObject> _tracked;
    Delegate<void(const std::string&, Vector3, float)> _shot;
    float _angle = 0;
};

} // namespace

void LevelYardTest::StartYard(std::string_view statePatch) {
    Player& player = StartPlayer("{}", statePatch);
    Locator::Get(WorldSetup::Container)->Register(New<CurrentRainMap>(player));
    LevelEmitters::SetFactory(
        [this](ICharacter&, const EmitterDescription& description, SceneObject& tracked) {
            return Ref<ILevelEmitter>(New<RecordingEmitter>(
                description.Key(), tracked, [this](const std::string& key, Vector3 from, float angle) {
                    Shots.push_back({key, from, angle});
                }));
        });
    StartLevel("LevelYard");
}

void LevelYardTest::Look(std::string_view name, Vector2 center, float size) {
    auto& camera = Get<VirtualCamera>("VirtualCamera");
    camera.SetOrthographicSize(size);
    camera.ForcePosition(center);
    Step(2);
    Screenshot(name);
}

SceneObject& LevelYardTest::Find(std::string_view path) const {
    // Only the root need be active.
    const size_t slash = path.find('/');
    SceneObject& root = Deref(Scenes::FindObject(path.substr(0, slash)));
    return slash == std::string_view::npos ? root : Deref(root.Find(path.substr(slash + 1)));
}

} // namespace Saltwake::World
