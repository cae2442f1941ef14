/*
 * Fades an image from opaque white to clear within one second and then drops itself. Time is
 * counted even without an image, so the object goes away in that case too.
 */
#include "World/Game.WorldShip/AfterWarpUI.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"

#include <algorithm>

namespace Saltwake::WorldShip {

AfterWarpUI::AfterWarpUI(SceneObject& parent) : GUIBehaviour(std::string(Prefab), &parent) {}

void AfterWarpUI::Create() {
    GUIBehaviour::Create();
    CreateElementsMap("_");
    _image = TryGetElementComponent<Image>("_Image");
    if (!_image) _image = TryGetElementComponent<Image>("Image");
    if (Image* image = _image.Get()) image->SetColor({1, 1, 1, 1});
    LoopOn(Loops::Update, {this, &AfterWarpUI::Tick});
    Play();
}

void AfterWarpUI::Tick() {
    _eta += LTime::DeltaTime();
    Image* image = _image.Get();
    Color color = image ? image->GetColor() : Color{1, 1, 1, 1};
    // After 0.25 s alpha is 0.75; the floor stops a long last frame from making it negative.
    color.a = std::max(0.f, 1 - _eta);
    if (image) image->SetColor(color);
    if (_eta >= 1) Drop();
}

} // namespace Saltwake::WorldShip
