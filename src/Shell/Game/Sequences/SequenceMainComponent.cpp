/*
 * Turns the scroll view's position into the movement of the comic's strip, and from that decides
 * what is seen and heard. OnCreate gathers panels, markers and particle groups, sorted by their x
 * where order matters. OnLateUpdate then runs each frame: it moves the strip first, shows or hides
 * panels by their distance from the world's origin, and derives shaft colour, background and
 * sounds from the result. _border, half the width of the visible band, is shared by most of these
 * steps and follows the screen's shape.
 */
#include "Shell/Game/Sequences/SequenceMainComponent.h"

#include "Base/Lists.h"
#include "Engine/ApplicationStatic.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Platform/Window.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UI/WorldText.h"
#include "Shell/Game/Audio/AudioMixerGroups.h"
#include "Shell/Game/Sequences/SequenceCompanions.h"
#include "Shell/Game/Sequences/SequenceImageComponent.h"

namespace Saltwake::Game {
namespace {

// Converts between scroll view and world: content dragged to -250 puts the strip at x = -2.5.
constexpr float CanvasUnitsPerUnit = 100;
constexpr float ReferenceAspect = 1.77f;
// Colour change per second: a single channel goes from 0 to 1 in 0.2 s.
constexpr float ShaftsSpeed = 5;

ApplicationStatic<bool> inGame;
ApplicationStatic<Vector3> shaftsColor;

float WorldX(const Component& component) {
    return component.GetSceneObject().Position().x;
}

template <class T>
std::vector<Ref<T>> LeftToRight(std::vector<T*> components) {
    // The sort is stable, so components at the same x keep the order in which they were found.
    StableSortBy(components, [](const T* component) { return WorldX(*component); });
    return {components.begin(), components.end()};
}

void PutOnUiLayer(SceneObject& object) {
    object.SetLayer(Layers::Find("UI"));
}

bool IsBlack(Color color) {
    return color.r < 0.05f && color.g < 0.05f && color.b < 0.05f;
}

// The weights add up to 1, so a grey keeps its brightness. Pure red at an amount of 0.5 has a grey
// of 0.3 and becomes (0.65, 0.15, 0.15).
Vector3 Desaturate(float amount, Color color) {
    const float grey = 0.3f * color.r + 0.6f * color.g + 0.1f * color.b;
    return Math::Lerp(Vector3(color.r, color.g, color.b), Vector3(grey), amount);
}

} // namespace

bool SequenceMainComponent::InGame() {
    return *inGame;
}

void SequenceMainComponent::SetInGame(bool value) {
    *inGame = value;
}

Vector3 SequenceMainComponent::ShaftsColor() {
    return *shaftsColor;
}

void SequenceMainComponent::SetShaftsColor(Vector3 color) {
    *shaftsColor = color;
}

SequenceMainComponent::SequenceMainComponent() = default;
SequenceMainComponent::~SequenceMainComponent() = default;

void SequenceMainComponent::Describe(Fields& fields) {
    fields.Optional("borderFHD", _borderFhd);
    fields.Required("canvasScaler", _canvasScaler);
    fields.Required("content", _content);
    fields.Optional("backScreen", _backScreen);
    fields.Optional("particleSystemRoot", _particleSystemRoot);
    fields.Optional("finger", _finger);
    fields.Required("cam", _camera);
    fields.Optional("sfxButton", _sfxButton);
}

// The order matters. The sounds exist before SetUpPanels connects panels to them, and FitToScreen
// needs the right edge that SetUpPanels measures. _isSetUp is set last, so an exception on the way
// leaves CanBeClosed false and the loader gives the comic up.
void SequenceMainComponent::OnCreate() {
    if (Window* window = Window::Current()) window->SetVerticalSync(false);
    AudioSource& buttonSource = GetSceneObject().GetOrAddComponent<AudioSource>();
    if (InGame()) AudioMixerGroups::SetSFX(buttonSource);
    _closeButton.SetUp(Deref(GetSceneObject().GetScene()), buttonSource, _sfxButton);
    // The camera draws this one layer only, which is why everything that belongs to the comic is
    // put on it.
    _camera->SetCullingMask(1u << Layers::Find("UI"));
    SetShaftsColor({});
    _sounds = New<SequencePanelSounds>(GetSceneObject());

    SetUpParticleGroups();
    SetUpPanels();
    SetUpMarkers();
    _content->SetAnchoredPosition({0, 100});
    FitToScreen();
    // Taken after the content was placed, so that the placing itself does not count as a drag.
    _prevContentPosition = _content->GetSceneObject().LocalPosition();
    for (const auto& panel : _sequenceImages) panel->GetSceneObject().SetActive(false);
    _isSetUp = true;
}

void SequenceMainComponent::SetUpParticleGroups() {
    for (int index = 0; _particleSystemRoot && index < ParticleGroupCount; ++index) {
        SceneObject* group = _particleSystemRoot->Find(std::to_string(index));
        // A group without an object keeps an empty list, and playing or stopping it later does
        // nothing.
        if (!group) continue;
        PutOnUiLayer(*group);
        for (ParticleEmitter* emitter : group->GetComponentsInChildren<ParticleEmitter>(true)) {
            emitter->Stop();
            _ps[index].emplace_back(emitter);
        }
    }
}

void SequenceMainComponent::SetUpPanels() {
    std::vector<SequenceImageComponent*> panels;
    for (SpriteRenderer* renderer : GetSceneObject().GetComponentsInChildren<SpriteRenderer>(true)) {
        // Sprites without a panel component count too, since the scroll range has to reach the end
        // of all the artwork.
        _rightmostEdge =
            std::max(_rightmostEdge, WorldX(*renderer) + SequenceImageComponent::HalfWidthOf(*renderer));
        PutOnUiLayer(renderer->GetSceneObject());
        auto* panel = renderer->GetSceneObject().GetComponent<SequenceImageComponent>();
        if (!panel) continue;
        panel->Init();
        panel->SoundPlayed.Add({_sounds.Get(), &SequencePanelSounds::OnPlaySound});
        panels.push_back(panel);
    }
    _sequenceImages = LeftToRight(panels);
    // The lettering is seen by the comic's camera only on the same layer as the pictures.
    for (WorldText* text : GetSceneObject().GetComponentsInChildren<WorldText>(true)) {
        PutOnUiLayer(text->GetSceneObject());
    }
}

void SequenceMainComponent::SetUpMarkers() {
    _sequenceAmbientSounds =
        LeftToRight(GetSceneObject().GetComponentsInChildren<SequenceAmbientSoundComponent>());
    if (!_backScreen) return;
    _backScreen->SetCam(_camera);
    PutOnUiLayer(_backScreen->GetSceneObject());
    _backColors = LeftToRight(GetSceneObject().GetComponentsInChildren<SequenceBackScreenColorComponent>());
}

// An aspect of 3.54 gives a widening of 2 and turns a band of 7 into 14. For the content's width,
// take a widening of 1, a right edge at 45 and a reference width of 1920: (45 + 9.6) * 100 + 800 =
// 6260 canvas units.
void SequenceMainComponent::FitToScreen() {
    _screenSize = Screen::Size();
    const float widening = _screenSize.x / _screenSize.y / ReferenceAspect;
    _border = _borderFhd * widening;
    const float halfView = widening * (_canvasScaler->ReferenceResolution().x * 0.5f / CanvasUnitsPerUnit);
    _content->SetSizeDelta({(_rightmostEdge + halfView) * CanvasUnitsPerUnit + 800, 200});
}

void SequenceMainComponent::OnUpdate() {
    if (!InGame()) Input::Update();
}

void SequenceMainComponent::OnLateUpdate() {
    if (!_isSetUp || _isClosed) return;
    if (_closeButton.Tick()) {
        // Set before the signal is raised, so that no later frame raises it again. The raise ends
        // the frame, because its handler begins to drop this scene.
        _isClosed = true;
        // Or they would lie over the game.
        SetShaftsColor({});
        return Closed();
    }
    if (Screen::Size() != _screenSize) FitToScreen();
    MoveStrip();
    TickPanels();
    TickShafts(WorldX(*_camera));
    if (_backScreen) TickBackScreen(WorldX(*_camera));
    _sounds->Tick();
    if (_currentSequenceAmbient) _currentSequenceAmbient->Tick();
}

void SequenceMainComponent::OnDestroy() {
    Closed.Clear();
    // Panels that were never shown are told of no destruction.
    for (const auto& panel : _sequenceImages) panel->SoundPlayed.Clear();
    SetShaftsColor({});
}

void SequenceMainComponent::MoveStrip() {
    GetSceneObject().SetPosition({_content->AnchoredPosition().x / CanvasUnitsPerUnit, 0, 0});
    const Vector3 position = _content->GetSceneObject().LocalPosition();
    // The exchange stores the new position and yields the old one. The squared length is compared,
    // so movements below 0.00001 units are taken for standing still.
    const Vector3 dragged = position - std::exchange(_prevContentPosition, position);
    if (_finger && glm::dot(dragged, dragged) >= 1e-10f) _finger->ResetTime();
}

void SequenceMainComponent::TickPanels() {
    const Vector3 eye = _camera->GetSceneObject().Position();
    for (const auto& panel : _sequenceImages) {
        ShowOrHide(*panel);
        panel->Tick(eye);
        // Particles are strongest at the camera and gone at the band's edge: with a band of 7, a
        // panel 3.5 away gets 0.5.
        panel->SetPsAlpha(1 - std::min(std::abs(eye.x - WorldX(*panel)) / _border, 1.0f));
    }
}

// The third condition catches a panel wider than the band: with a border of 7 and edges at -10 and
// 12, neither edge is inside, yet the panel fills the view.
void SequenceMainComponent::ShowOrHide(SequenceImageComponent& panel) {
    const float left = panel.LeftBound();
    const float right = panel.RightBound();
    const bool isInView =
        std::abs(left) < _border || std::abs(right) < _border || (right >= _border && left <= -_border);
    if (isInView == panel.IsShowed()) return;
    if (isInView) panel.Show();
    else panel.Hide();
    // The master held the panel back. Its state still differs from isInView, so the next frame
    // tries again; until then nothing has changed for ambience or particles.
    if (isInView && !panel.IsShowed()) return;
    SetCurrentAmbientComponent();
    CollectAndPlayPS();
}

// Distance both greys and dims a panel's colour: pure red at half the border counts as (0.325,
// 0.075, 0.075). The shared colour moves towards the result step by step, so a panel that appears
// or leaves causes no jump.
void SequenceMainComponent::TickShafts(float cameraX) {
    _colors.clear();
    for (const auto& panel : _sequenceImages) {
        if (!panel->IsShowed() || IsBlack(panel->ShaftsColor())) continue;
        const float remoteness = std::min(std::abs(cameraX - WorldX(*panel)) / _border, 1.0f);
        _colors.push_back(Desaturate(remoteness, panel->ShaftsColor()) * (1 - remoteness));
    }
    SetShaftsColor(Math::MoveTowards(ShaftsColor(), MaxColor(), ShaftsSpeed * Time::DeltaTime()));
}

Vector3 SequenceMainComponent::MaxColor() const {
    Vector3 max(0);
    // Channels may come from different panels: (0.4, 0, 0.1) and (0.1, 0.3, 0) give (0.4, 0.3,
    // 0.1).
    for (const Vector3& color : _colors) max = glm::max(max, color);
    return max;
}

// Every frame blends anew from the start colours, so dragging back undoes the change. A marker
// weighs 0 at one border or more to the right of the camera, 0.5 at half of it, and 1 once the
// camera has reached it. A marker of weight 1 replaces all that came before, so this relies on the
// order from left to right.
void SequenceMainComponent::TickBackScreen(float cameraX) {
    Color first = _backScreen->StartColor();
    Color second = _backScreen->StartColor1();
    for (const auto& marker : _backColors) {
        const float weight = Math::Clamp01(1 - (WorldX(*marker) - cameraX) / _border);
        first = Math::Lerp(first, marker->color, weight);
        second = Math::Lerp(second, marker->color1, weight);
    }
    _backScreen->color = first;
    _backScreen->color1 = second;
}

void SequenceMainComponent::CollectAndPlayPS() {
    for (int group = 0; group < ParticleGroupCount; ++group) {
        // Asks all panels, not just the one that changed: a group goes on while at least one shown
        // panel wants it and stops with the last.
        TryPsPlay(group, std::ranges::any_of(_sequenceImages, [&](const auto& panel) {
                      return panel->IsShowed() && panel->WantsParticleGroup(group);
                  }));
    }
}

void SequenceMainComponent::TryPsPlay(int group, bool play) {
    for (const auto& emitter : _ps.at(group)) {
        if (play) emitter->Play();
        else emitter->Stop();
    }
}

// Picks the last marker left of the origin: of -8, -2 and 5 it is the one at -2. Stopping at the
// first marker not yet passed needs the sorted list. Before the first marker there is none, and
// OnLateUpdate ticks no ambience.
void SequenceMainComponent::SetCurrentAmbientComponent() {
    _currentSequenceAmbient = nullptr;
    for (const auto& marker : _sequenceAmbientSounds) {
        if (WorldX(*marker) >= 0) break;
        _currentSequenceAmbient = marker;
    }
}

} // namespace Saltwake::Game
