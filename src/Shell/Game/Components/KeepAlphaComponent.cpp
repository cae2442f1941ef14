/*
 * Reads the present colour of an image, sprite or text for the component that remembers it, and
 * gives such components to a whole tree. The base class asks for the colour each time it records.
 */
#include "Shell/Game/Components/KeepAlphaComponent.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Saltwake::Game {
namespace {

template <class Element>
std::optional<Color> ColorOf(const SceneObject& object) {
    // Without the element the answer is empty, and the keeper stays at the colour it holds, which
    // is white with alpha 1 at first.
    const Element* element = object.GetComponent<Element>();
    return element ? std::optional(element->GetColor()) : std::nullopt;
}

template <class Element, class Keeper>
void KeepAll(SceneObject& root) {
    for (Element* element : root.GetComponentsInChildren<Element>(true)) {
        // A keeper that is already there is reused, so a second call adds no duplicate to the
        // object.
        element->GetSceneObject().template GetOrAddComponent<Keeper>();
    }
}

} // namespace

std::optional<Color> KeepUIImageAlphaComponent::CurrentColor() const {
    return ColorOf<Image>(GetSceneObject());
}

std::optional<Color> KeepSpriteAlphaComponent::CurrentColor() const {
    return ColorOf<SpriteRenderer>(GetSceneObject());
}

std::optional<Color> KeepUITextAlphaComponent::CurrentColor() const {
    return ColorOf<Text>(GetSceneObject());
}

void KeepAlphaComponentUtil::KeepUIImages(SceneObject& root) {
    KeepAll<Image, KeepUIImageAlphaComponent>(root);
}

void KeepAlphaComponentUtil::KeepUITexts(SceneObject& root) {
    KeepAll<Text, KeepUITextAlphaComponent>(root);
}

void KeepAlphaComponentUtil::KeepSprites(SceneObject& root) {
    KeepAll<SpriteRenderer, KeepSpriteAlphaComponent>(root);
}

} // namespace Saltwake::Game
