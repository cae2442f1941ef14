/*
 * Reacts to health changes across the hero collection: a loss that ends below the threshold
 * recolours the image and starts the animation. The colour depends on the health left, not on the
 * size of the hit, and hiding returns the animation to its start.
 */
#include "World/Game.World/UI/Hud/VignetteUI.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/Image.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Player.h"
#include "Shell/Game/Common/GlobalState.h"

namespace Saltwake::World {

void VignetteUIView::Describe(Fields& fields) {
    fields.Required("Animation", Animation);
    fields.Required("Image", Image);
    fields.Optional("LowHP", LowHP);
    fields.Optional("MinRed", minRed);
    fields.Optional("MaxRed", maxRed);
}

void VignetteUI::OnInitialize() {
    UIObject::OnInitialize();
    auto& heroes = GlobalState::GetPlayer().GetChild<HeroCollection>(BlEntityId::Heroes);
    Observe(heroes, heroes.Categories().HealthChanged, &VignetteUI::OnHealthChange);
}

void VignetteUI::OnHealthChange(const CoreParams& params, const CharacterHandlerArgs& args) {
    const Hero& hero = params.ModelPath.GetSelf<Hero>();
    const VignetteUIView& view = View();
    const float threshold = view.LowHP * static_cast<float>(hero.MaxHealth());
    // Healing never triggers the effect, even when the hero stays below the threshold.
    if (!(args.OldHealth > args.NewHealth) || !(args.NewHealth < threshold)) return;
    // With a maximum health of 200 and `LowHP` 0.3 the threshold is 60; falling to 30 gives t =
    // 0.5 and, with the default reds, 1 + (0.35 - 1) * 0.5 = 0.675.
    const float t = Math::Clamp01(threshold > 0 ? args.NewHealth / threshold : 0.f);
    Color color = view.Image->GetColor();
    color.r = view.maxRed + (view.minRed - view.maxRed) * t;
    view.Image->SetColor(color);
    ClipPlayer& animation = *view.Animation;
    // A further hit during the animation changes the red at once but does not restart the clip.
    if (!animation.IsPlaying()) {
        animation.GetSceneObject().SetActive(true);
        animation.Rewind();
        animation.Play();
    }
}

void VignetteUI::OnHideFinish() {
    ClipPlayer& animation = *View().Animation;
    if (const std::string_view clip = animation.DefaultClipName(); !clip.empty()) animation.Sample(clip, 0);
}

} // namespace Saltwake::World
