/*
 * Feeds a sprite bar from a character's health events, and tints a fill image by its amount. The
 * bar component finds its parts at start, subscribes to the model only once the character view is
 * there, and detaches the subscriptions when destroyed. The tinting component has no events: it
 * compares the image's fill on each update and blends between three colours when it has moved.
 */
#include "World/Game.World/UI/Hud/HealthComponents.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewPtr.h"
#include "World/Game.World/UI/Hud/SpriteHealthBar.h"

namespace Saltwake::World {

// Touches no model, as the character may not be set yet. A prefab without "Lives" fails here, with
// its path in the error.
void HealthBarUIComponent::OnComponentStart() {
    _ptr = GetSceneObject().GetComponentInParent<CharacterViewPtr>();
    SceneObject* lives = GetSceneObject().Find("Lives");
    if (!lives) throw ContentError(GetSceneObject().Path() + " has no \"Lives\" for its health bar");
    _spriteHealthBar = New<SpriteHealthBar>(GetSceneObject(), *lives, 0.f);
    _spriteHealthBar->SetActive(false);
}

bool HealthBarUIComponent::InitializationCheck() {
    // Initialize dereferences both pointers without a test, so both must hold here first.
    return _ptr && _ptr->Pointer;
}

void HealthBarUIComponent::Initialize() {
    _character = &_ptr->Pointer->Model();
    ICharacterCategories& categories = _character->CommonCategories();
    _binders.push_back(
        _character->Attach(categories.HealthChanged, this, &HealthBarUIComponent::OnHealthChange));
    _binders.push_back(_character->Attach(categories.Died, this, &HealthBarUIComponent::OnDie));
}

void HealthBarUIComponent::OnHealthChange() {
    const int maxHealth = _character->MaxHealth();
    // The casts come before the division, as 30 / 120 in integers would be 0 instead of 0.25. A
    // maximum of 0 gives an empty bar.
    const float fraction =
        maxHealth > 0 ? static_cast<float>(_character->Health()) / static_cast<float>(maxHealth) : 0;
    _spriteHealthBar->SetHealthFactor(fraction, true);
}

void HealthBarUIComponent::OnDie() {
    _spriteHealthBar->SetActive(false);
}

void HealthBarUIComponent::OnComponentDestroy() {
    // The bar is missing if OnComponentStart threw, and the list of binders is empty if Initialize
    // never ran.
    if (_spriteHealthBar) _spriteHealthBar->Drop();
    for (const EventBinder& binder : _binders) binder.Detach();
    _binders.clear();
    _character = nullptr;
}

void ColorizeHealthComponent::Describe(Fields& fields) {
    fields.Optional("Green", green);
    fields.Optional("Yellow", yellow);
    fields.Optional("Red", red);
    fields.Optional("Auto", autoColor);
}

void ColorizeHealthComponent::OnCreate() {
    _image = GetSceneObject().GetComponent<Image>();
    if (!_image) return;
    _colorizeHealth = _image->GetSceneObject().GetComponent<ColorizeHealthComponent>();
    if (!_colorizeHealth) return;
    // Set only when both lookups succeed; until then OnUpdate and ColorizeHealth do nothing.
    _init = true;
    if (autoColor) {
        _lastValue = _image->FillAmount();
        ColorizeHealth(_lastValue);
    }
}

void ColorizeHealthComponent::OnUpdate() {
    if (!autoColor || !_init || !_image) return;
    const float fill = _image->FillAmount();
    // Compares with the last fill that was coloured, not with the last frame's, so a slow drift
    // adds up and still gets its colour.
    if (std::abs(fill - _lastValue) <= 0.001f) return;
    _lastValue = fill;
    ColorizeHealth(fill);
}

void ColorizeHealthComponent::ColorizeHealth(float t) {
    if (!_init || !_image || !_colorizeHealth) return;
    const ColorizeHealthComponent& colours = *_colorizeHealth;
    const auto mix = [](Color from, Color to, float k) {
        return Color{from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k, from.b + (to.b - from.b) * k,
                     from.a + (to.a - from.a) * k};
    };
    // Each half of the range is stretched to 0..1: 0.75 gives 0.5, midway from yellow to green,
    // and 0.25 is midway from red to yellow. At 0.5 both branches meet in yellow, so the colour
    // does not jump.
    if (t > 0.5f) _image->SetColor(mix(colours.yellow, colours.green, Math::Clamp01((t - 0.5f) * 2)));
    else _image->SetColor(mix(colours.red, colours.yellow, Math::Clamp01(t * 2)));
}

} // namespace Saltwake::World
