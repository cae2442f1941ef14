/*
 * Runs the healing station: `Heal` checks the cost, asks the hospital to heal and reports the
 * outcome on the HUD, while the lamp and the clock mirror the hospital's state. Both components
 * learn of that state in two ways, by polling `LastMs` at intervals and by listening to the
 * hospital's `Healed` event, which makes them react at once. They take the hospital in
 * `Initialize`, so their updates wait for `IsReady`. The registration at the end makes the
 * components and the button known by name.
 */
#include "World/Game.World/Level/ZakZakComponents.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Time.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Heroes/HeroHospital.h"
#include "Model/Game.Models/Resources/ResourceRules.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Shell/Game/Audio/AudioSourcePool.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/UI/UIRegistry.h"
#include "Shell/Game/Utils/StringUtil.h"
#include "Shell/Game/Utils/TimeFormatsUtil.h"
#include "World/Game.World/Level/ZakZakInteractiveObject.h"
#include "World/Game.World/UI/Hud/HudNotificationsUI.h"
#include "World/Game.World/UI/Hud/WorldScreenTypes.h"
#include "World/Game.World/UI/Shared/ShortfallNote.h"

namespace Saltwake::World {

namespace ZakZak {

HeroHospital& Hospital() {
    return GlobalState::Context()->GetChild<HeroHospital>(BlEntityId::Hospital);
}

namespace {

void NotifyText(const std::string& text, bool isRefusal) {
    auto* notices =
        UIManager::Instance().GetScreenUIObject<HudNotificationsUI>(WorldScreenTypes::HudNotification);
    if (notices) notices->TryShowNotificationMessage("Healing", text, isRefusal);
}

void Notify(const std::string& key) {
    NotifyText(Locale::GetString(key), /*isRefusal=*/true);
}

/// Says what a healing that was paid for took, which the HUD shows nowhere else.
void NotifyPaid(BL::Price& price) {
    auto* gold = As<SimpleResourcePrice>(&price);
    // Prices of another kind, or in a resource other than gold, pass without a notice.
    if (!gold || gold->Resource().Key() != "gold") return;
    NotifyText(StringUtil::FormatString(Locale::GetString("Hospital_PaidGold"), gold->GetAmount()),
               /*isRefusal=*/false);
}

} // namespace

bool Heal() {
    HeroHospital& hospital = Hospital();
    // A paid healing the party cannot afford is refused before the station is asked, with the reason on
    // the HUD, so that the tap does not fail unseen.
    auto& description = hospital.Description();
    // The price matters only when the free requirement fails, so a party without gold can still
    // use a free healing.
    if (!description.FreeRequirement->Check() && !description.Price->Check()) {
        Notify(ShortfallNote::Of(*description.Price));
        return false;
    }
    // Read before the healing, since afterwards the requirement would be answered for the state
    // that the healing left behind.
    const bool paid = !description.FreeRequirement->Check();
    hospital.Heal();
    // `Heal` returns nothing here; the outcome is read from the hospital straight after the call.
    // False leads to the notice below and leaves the station's button open.
    if (hospital.LastHealingResult()) {
        if (paid) NotifyPaid(*description.Price);
        return true;
    }
    Notify("Inventory_Notification_Healing");
    return false;
}

} // namespace ZakZak

namespace {

/// Whether a refresh is due, counting the frame's time.
bool IsDue(float& skip) {
    // Each caller passes its own counter, so the lamp and the clock keep separate time. At 60
    // frames a second the sum passes 0.33 on the 20th frame; the excess is discarded, which is
    // harmless for a display.
    skip += Time::DeltaTime();
    if (skip < ZakZakControllerComponent::RefreshTime) return false;
    skip = 0;
    return true;
}

const AnimatorKey On{"On"};

} // namespace

// The lamp.

void ZakZakControllerComponent::Describe(Fields& fields) {
    fields.Optional("particles", _particles);
    fields.Optional("clip", _clip);
}

void ZakZakControllerComponent::OnComponentStart() {
    _animator = GetSceneObject().GetComponent<Animator>();
}

void ZakZakControllerComponent::Initialize() {
    // The pointer also records that the handler is attached: `OnComponentDestroy` detaches only
    // when it is set, so a component destroyed before its initialization has nothing to undo.
    _heroHospital = &ZakZak::Hospital();
    _heroHospital->Attach(_heroHospital->Categories().Healed, this, &ZakZakControllerComponent::OnHeal);
}

void ZakZakControllerComponent::OnComponentDestroy() {
    if (_heroHospital)
        _heroHospital->Detach(_heroHospital->Categories().Healed, this, &ZakZakControllerComponent::OnHeal);
}

void ZakZakControllerComponent::OnUpdate() {
    // `IsReady` comes first, so no time is counted, and the hospital is not touched, before
    // initialization.
    if (!IsReady() || !IsDue(_skip)) return;
    if (_animator) _animator->SetBool(On, _heroHospital->LastMs() == 0);
}

void ZakZakControllerComponent::OnHeal(const CoreParams&) {
    // The event alone does not prove that anybody was healed, so the result is checked before the
    // sound and the sparks.
    if (!_heroHospital->LastHealingResult()) return;
    const Vector3 position = GetSceneObject().Position();
    AudioSourcePool::Instance().Play(_clip, AudioSourcePool::CalcSfxVolumeWithCamera(position, 1), 0);
    if (_particles) _particles->Play();
}

// The clock.

std::string ZakZakTimerComponent::FormatCooldown(int remainingMs) {
    // Adding 59 seconds before the seconds are cut off rounds a started minute up: 61,000 ms gives
    // 61 + 59 = 120 seconds, shown as 00:02.
    return TimeFormatsUtil::HM(remainingMs / 1000 + 59, ":");
}

void ZakZakTimerComponent::OnComponentStart() {
    _worldText = GetSceneObject().GetComponentInChildren<WorldText>(true);
    _text = GetSceneObject().GetComponentInChildren<Text>(true);
}

void ZakZakTimerComponent::Initialize() {
    _heroHospital = &ZakZak::Hospital();
    _heroHospital->Attach(_heroHospital->Categories().Healed, this, &ZakZakTimerComponent::OnHeal);
}

void ZakZakTimerComponent::OnComponentDestroy() {
    if (_heroHospital)
        _heroHospital->Detach(_heroHospital->Categories().Healed, this, &ZakZakTimerComponent::OnHeal);
}

void ZakZakTimerComponent::OnUpdate() {
    if (IsReady() && IsDue(_skip)) ShowCooldown();
}

void ZakZakTimerComponent::OnHeal(const CoreParams&) {
    // Shows the new cooldown at once instead of leaving the old text until the next poll, up to a
    // third of a second later.
    if (_heroHospital->LastHealingResult()) ShowCooldown();
}

void ZakZakTimerComponent::ShowCooldown() {
    // A ready station says so in words: a clock at naught reads as one that has stopped.
    const int remainingMs = _heroHospital->LastMs();
    if (remainingMs <= 0) {
        // The word is set as a locale key, the running time below as plain text. A text in the
        // level takes precedence over one on a canvas, and with neither nothing is shown.
        if (_worldText) _worldText->SetKey(std::string(ReadyKey));
        else if (_text) _text->SetKey(std::string(ReadyKey));
        return;
    }
    const std::string text = FormatCooldown(remainingMs);
    if (_worldText) _worldText->SetText(text);
    else if (_text) _text->SetText(text);
}

void RegisterZakZakComponents() {
    RegisterComponent<ZakZakControllerComponent>("ZakZakControllerComponent");
    RegisterComponent<ZakZakTimerComponent>("ZakZakTimerComponent");
    RegisterComponent<ZakZakInteractiveObject>("ZakZakInteractiveObject");
    RegisterUI<ZakZakInteractiveObjectButtonUI>("Game.World");
}

} // namespace Saltwake::World
