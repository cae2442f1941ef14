#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Model/BLFrameworkV3/Library.h"
#include "Shell/Game/Components/WaitForInitializationComponent.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.WorldEncounter/Library.h"

#include <optional>

namespace Saltwake::Engine {
class VirtualCamera;
}
namespace Saltwake::Models {
class Enemy;
struct EncounterRoom;
} // namespace Saltwake::Models

namespace Saltwake::WorldEncounter {

/// The boss room of the loaded encounter: its barriers, which close the room while the fight lasts, its
/// camera, which the fight takes over, and its music, which plays over the encounter's while the fight lasts
/// and hands the encounter's back when the boss falls.
class RoomBossComponent final : public WaitForInitializationComponent {
public:
    /// Of the loaded encounter; null without a boss room.
    static RoomBossComponent* Instance();

    EncounterRoom* Room() const { return _room.Get(); }
    SceneObject* GameObjectRoom() const { return _gameObjectRoom.Get(); }
    VirtualCamera* GetVirtualCamera() const { return _virtualCamera.Get(); }
    const std::vector<Weak<SceneObject>>& Barriers() const { return _barriers; }

    void Setup(EncounterRoom& room, SceneObject& roomObject);
    void BossBattleEnable(bool isActive, IModel* boss);

    void Describe(Fields& fields) override;
    void OnCreate() override;

protected:
    bool InitializationCheck() override { return true; }
    void Initialize() override;
    void OnComponentDestroy() override;

private:
    void StartMusic();
    void RestoreMusic();

    Ref<AudioClip> _music;
    /// What played before the fight's music, while that plays.
    std::optional<std::pair<Ref<AudioClip>, float>> _musicBefore;
    std::vector<Weak<SceneObject>> _barriers;
    Ref<EncounterRoom> _room;
    Weak<SceneObject> _gameObjectRoom;
    Weak<VirtualCamera> _virtualCamera;
    Ref<IUIObject> _healthBarPanelUI;
};

} // namespace Saltwake::WorldEncounter
