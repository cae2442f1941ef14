#include "Shell/Game/Services/EntitiesTickService.h"

#include "Base/Lists.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoop.h"
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoopManager.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Components/Cameras/CameraShake.h"
#include "Shell/Game/Loops/CustomLoops.h"

namespace Saltwake::Game {
namespace {

/// What a long frame overshoots is not made up for: a tick carries the time itself.
bool CountDown(float& interval) {
    constexpr float TickSeconds = 0.1f;
    interval -= LTime::DeltaTime();
    if (interval > 0) return false;
    interval = TickSeconds;
    return true;
}

void SetCharacterLoopsEnabled(bool enabled) {
    for (const int loop :
         {CustomLoops::Npc, CustomLoops::Player, CustomLoops::NpcProjectiles, CustomLoops::PlayerProjectiles,
          CustomLoops::Surfaces, CustomLoops::AnimatorUpdate}) {
        EngineLoopManager::GetEngineLoop(loop).SetEnabled(enabled);
    }
}

} // namespace

EntitiesTickService::EntitiesTickService(Player& player) : _player(&player) {
    LoopOn(CustomLoops::Npc, {this, &EntitiesTickService::TickNpcs});
    LoopOn(CustomLoops::Player, {this, &EntitiesTickService::TickHeroes});
    LoopOn(Loops::Update, {this, &EntitiesTickService::TickShipBuildings});
}

void EntitiesTickService::UpdateSummonedEnemies(const std::vector<Ref<Enemy>>& enemies) {
    std::optional<int64_t> now;
    // A tick may kill, and the caller's list follows the living.
    for (const Ref<Enemy>& enemy : Snapshot(enemies)) {
        if (!enemy->Summon()) continue;
        if (!now) now = _player->UtcNow();
        enemy->Tick(*now);
    }
}

void EntitiesTickService::StopCharactersTemporarily() {
    SetCharacterLoopsEnabled(false);
    CameraShake::Stop();
}

void EntitiesTickService::StartCharacters() {
    SetCharacterLoopsEnabled(true);
}

void EntitiesTickService::TickShipBuildings() {
    if (CountDown(_updateInterval)) _player->UpdateShipBuildings(_player->UtcNow());
}

void EntitiesTickService::TickNpcs() {
    if (CountDown(_npcInterval)) _player->UpdateNpcs(_player->UtcNow());
}

void EntitiesTickService::TickHeroes() {
    if (CountDown(_playerInterval)) _player->UpdateHeroes(_player->UtcNow());
}

} // namespace Saltwake::Game
