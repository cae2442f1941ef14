/*
 * Shows a boss's health as two bars laid together. A health change moves the main bar at once,
 * while the update loop lowers the drain bar towards it at a steady speed, so the gap shows the
 * recent loss. Both work from one stored fraction.
 */
#include "World/Game.World/UI/Hud/BossHealthBarPanelUI.h"

#include "Engine/Scene/Fields.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/ViewDescriptions/EnemyViewDescription.h"

#include <cmath>

namespace Saltwake::World {

void BossHealthBarPanelUIView::Describe(Fields& fields) {
    fields.Required("Health", Health);
    fields.Required("DrainHealth", DrainHealth);
    fields.Required("Name", Name);
}

BossHealthBarPanelUI::BossHealthBarPanelUI(Enemy& enemy) : _enemy(&enemy) {}

void BossHealthBarPanelUI::OnInitialize() {
    UIObject::OnInitialize();
    View().Name->SetKey(ViewBag::Get<CharacterViewDescription>(_enemy->Description()).Name.Id);
    View().Health->SetFillAmount(1);
    View().DrainHealth->SetFillAmount(1);
    Observe(*_enemy, _enemy->Categories().HealthChanged, &BossHealthBarPanelUI::OnHealthChanged);
    LoopOn(Loops::Update, {this, &BossHealthBarPanelUI::OnUpdate});
    Play();
}

void BossHealthBarPanelUI::OnDrop() {
    LoopOff(Loops::Update);
    UIObject::OnDrop();
}

// Turns health into a fraction, so 30 of 120 gives 0.25. A maximum of 0 or less gives 0 and avoids
// the division.
void BossHealthBarPanelUI::OnHealthChanged() {
    const int maxHealth = _enemy->MaxHealth();
    _currentHealthAmount =
        maxHealth > 0 ? static_cast<float>(_enemy->Health()) / static_cast<float>(maxHealth) : 0.f;
    View().Health->SetFillAmount(_currentHealthAmount);
}

void BossHealthBarPanelUI::OnUpdate() {
    Image& drain = *View().DrainHealth;
    const float fill = drain.FillAmount();
    // Skips the write once the bars match within a relative tolerance.
    if (std::abs(fill - _currentHealthAmount) <
        1e-6f * std::max(std::abs(fill), std::abs(_currentHealthAmount)))
        return;
    // The maximum stops the drain bar at the current health. From 1 down to 0.25 takes 7.5 seconds
    // at 0.1 per second, while healing above the bar lifts it at once.
    drain.SetFillAmount(std::max(_currentHealthAmount, fill - DrainHealthSpeed * LTime::DeltaTime()));
}

} // namespace Saltwake::World
