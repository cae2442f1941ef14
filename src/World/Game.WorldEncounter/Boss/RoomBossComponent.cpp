/*
 * Holds the state of one boss room and switches it between calm and fight. Creation publishes the
 * component as the current instance, initialization collects its children as barriers and hides
 * them, and Setup adds the room and its camera. BossBattleEnable then works both ways, with the
 * health bar and the saved music as its memory of what the start did.
 */
#include "World/Game.WorldEncounter/Boss/RoomBossComponent.h"

#include "Engine/ApplicationStatic.h"
#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Player.h"
#include "Shell/Game/Audio/AudioMusicPlayer.h"
#include "Shell/Game/Common/GUI/CanvasHelper.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/UI/Hud/BossHealthBarPanelUI.h"
#include "World/Game.World/UI/Hud/HudNotificationsUI.h"
#include "World/Game.World/UI/Hud/WorldScreenTypes.h"

namespace Saltwake::WorldEncounter {
namespace {

ApplicationStatic<Weak<RoomBossComponent>> instance;

constexpr float MusicFadeTime = 1.5f;

} // namespace

RoomBossComponent* RoomBossComponent::Instance() {
    return instance->Get();
}

void RoomBossComponent::Describe(Fields& fields) {
    fields.Optional("music", _music);
}

void RoomBossComponent::OnCreate() {
    *instance = this;
    WaitForInitializationComponent::OnCreate();
}

void RoomBossComponent::Initialize() {
    for (const Ref<SceneObject>& child : GetSceneObject().Children()) {
        _barriers.emplace_back(child.Get());
        child->SetActive(false);
    }
}

void RoomBossComponent::OnComponentDestroy() {
    // Another boss room may have taken the slot since, so it is cleared only by its current
    // holder.
    if (instance->Get() == this) *instance = nullptr;
}

void RoomBossComponent::Setup(EncounterRoom& room, SceneObject& roomObject) {
    _room = &room;
    _gameObjectRoom = &roomObject;
    _virtualCamera = roomObject.GetComponentInChildren<VirtualCamera>(/*includeInactive=*/true);
}

void RoomBossComponent::BossBattleEnable(bool isActive, IModel* boss) {
    UIManager& ui = UIManager::Instance();
    auto* notices = ui.GetScreenUIObject<HudNotificationsUI>(WorldScreenTypes::HudNotification);
    if (isActive && boss) {
        auto* enemy = dynamic_cast<Enemy*>(boss);
        if (enemy) {
            _healthBarPanelUI = New<BossHealthBarPanelUI>(*enemy);
            ui.CreateUiObject(_healthBarPanelUI, CanvasHelper::GetCurrentCanvas().GetSceneObject());
        }
        if (notices && enemy) notices->ShowStartBossBattleNotification(*enemy);
        StartMusic();
    } else if (!isActive && _healthBarPanelUI) {
        ui.CloseUiObject(_healthBarPanelUI.Get());
        _healthBarPanelUI = nullptr;
        if (notices) notices->ShowBossWinWindow();
    }
    // Reached even when no health bar was opened; RestoreMusic does nothing unless a track was
    // saved.
    if (!isActive) RestoreMusic();

    const Encounter* encounter =
        GlobalState::GetPlayer().GetChild<CurrentEncounter>(BlEntityId::CurrentEncounter).Current();
    // The barriers change only while this room is the encounter's current one, unlike the bar and
    // the music above.
    if (!encounter || !_room || encounter->CurrentRoom() != _room.Get()) return;
    for (const Weak<SceneObject>& barrier : _barriers)
        if (barrier) barrier->SetActive(isActive);
}

void RoomBossComponent::StartMusic() {
    // A saved track means the fight's music is already on; a second start would save that music as
    // the one to return to.
    if (!_music || _musicBefore) return;
    AudioMusicPlayer& player = AudioMusicPlayer::Instance();
    _musicBefore.emplace(player.CurrentClip(), player.CurrentVolume());
    player.Play(_music, 1, MusicFadeTime);
}

void RoomBossComponent::RestoreMusic() {
    if (!_musicBefore) return;
    // Emptied as it is read, so a second call does nothing and the next fight can save its own
    // track.
    const auto [clip, volume] = *std::exchange(_musicBefore, std::nullopt);
    AudioMusicPlayer::Instance().Play(clip, volume, MusicFadeTime);
}

} // namespace Saltwake::WorldEncounter
