/*
 * Turns a held pointer into a decision to close. SetUp must succeed before the first Tick, which
 * uses the area, fill image and audio source without checking them. Tick compares this frame's
 * hold with the last one's to start and stop the sound, and adds up the time held.
 */
#include "Shell/Game/Sequences/SequenceCloseButton.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIRect.h"

namespace Saltwake::Game {
namespace {

/// The mouse while its left button is down, or else the finger if there is just one.
std::optional<Vector2> HeldPointer() {
    int fingers = 0;
    Vector2 position;
    for (const Touch& touch : Input::Touches()) {
        // Touches that have ended are skipped, so a lifted finger does not count as a second one.
        if (touch.IsOver()) continue;
        if (touch.IsMouse()) return touch.Position;
        ++fingers;
        position = touch.Position;
    }
    return fingers == 1 ? std::optional(position) : std::nullopt;
}

} // namespace

SequenceCloseButton::SequenceCloseButton() = default;
SequenceCloseButton::~SequenceCloseButton() = default;

void SequenceCloseButton::SetUp(const Scene& scene, AudioSource& source, Ref<AudioClip> sound) {
    for (UIRect* rect : scene.FindComponents<UIRect>()) {
        if (!_area && rect->GetSceneObject().Name() == "_CloseButton") _area = rect;
    }
    const SceneObject* fill = _area ? _area->GetSceneObject().Find("_Image") : nullptr;
    if (fill) _fill = fill->GetComponent<Image>();
    // Covers a missing button, a missing child and a child without an image, since each leaves the
    // fill unset.
    if (!_fill) throw InvalidOperationError(scene.Name() + " has no image \"_CloseButton/_Image\"");
    _source = &source;
    _sound = std::move(sound);
}

bool SequenceCloseButton::Tick() {
    const bool isHeld = IsHeld();
    if (isHeld && !_wasHeld) _source->PlayOneShot(_sound);
    // The source is stopped only if a sound was given, so without one its other playback is left
    // alone.
    if (!isHeld && _wasHeld && _sound) _source->Stop();
    _wasHeld = isHeld;
    // Letting go or sliding off starts the count again from 0. With a hold of 1 second, 0.4
    // seconds fill 0.4 of the image.
    _heldSeconds = isHeld ? _heldSeconds + Time::DeltaTime() : 0;
    _fill->SetFillAmount(_heldSeconds / HoldSeconds);
    return _heldSeconds >= HoldSeconds;
}

bool SequenceCloseButton::IsHeld() const {
    const std::optional<Vector2> pointer = HeldPointer();
    const Bounds area = _area->WorldBounds();
    // The upper edges are excluded explicitly, so a pointer exactly on them belongs to a
    // neighbouring area.
    return pointer && area.Contains(*pointer) && pointer->x < area.max.x && pointer->y < area.max.y;
}

} // namespace Saltwake::Game
