#include "tests/Shell/Support/TextSizes.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/OpacityGroup.h"
#include "Engine/UI/Text.h"
#include "tests/Shell/Support/FingerSizes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace Saltwake::Game {

using namespace Engine;

namespace {

/// The texts that may be drawn smaller than `LeastTextSize`. Every text of the game has room for 18 px so
/// far; one that cannot have it goes here, with why.
const std::vector<SmallByNeed> smallByNeed;

/// The root canvas that draws it.
const Canvas* RootOf(const SceneObject& object) {
    const Canvas* root = nullptr;
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (const Canvas* canvas = at->GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled())
            root = canvas;
    }
    return root;
}

/// On show: neither faded out by its groups nor clear, and with something to read.
bool IsShown(Text& text) {
    if (!text.IsActiveAndEnabled() || text.GetColor().a < 0.05f || text.MaxVisibleCharacters() == 0)
        return false;
    float alpha = 1;
    for (const SceneObject* at = &text.GetSceneObject(); at; at = at->Parent()) {
        if (const OpacityGroup* group = at->GetComponent<OpacityGroup>(); group && group->IsEnabled())
            alpha *= group->Alpha();
    }
    static const std::regex tagsAndSpaces(R"(<[^>]*>|\s)");
    return alpha >= 0.05f && !std::regex_replace(text.GetText(), tagsAndSpaces, "").empty();
}

/// A clip plays on it or on what holds it, and may be scaling it for a moment.
bool IsMoving(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (const ClipPlayer* player = at->GetComponent<ClipPlayer>(); player && player->IsPlaying())
            return true;
    }
    return false;
}

} // namespace

float ShownTextSize(Text& text) {
    const float size = text.Block().FittedSize() * text.GetSceneObject().Scale().y;
    const Canvas* root = RootOf(text.GetSceneObject());
    if (!root) return size;
    // A canvas in the world is drawn by its camera: the size is measured as far up the screen as it reaches.
    const Vector2 at = Vector2(text.GetSceneObject().Position());
    const std::optional<Vector2> foot = root->WorldToScreen(at);
    const std::optional<Vector2> head = root->WorldToScreen(at + Vector2(0, size));
    if (!foot || !head) return size;
    return glm::length(*head - *foot) / PixelsPerDesignPixel(*root);
}

void ExpectReadableTexts(std::string_view page, const SceneObject& root) {
    for (Text* text : root.GetComponentsInChildren<Text>()) {
        if (!IsShown(*text)) continue;
        const std::string path = text->GetSceneObject().Path();
        if (IsSmallByNeed(path, smallByNeed)) continue;
        const float size = ShownTextSize(*text);
        // Scaled down for a moment only, as by a notice that pops in.
        if (size < LeastTextSize && text->Block().FittedSize() >= LeastTextSize &&
            IsMoving(text->GetSceneObject()))
            continue;
        EXPECT_GE(size, LeastTextSize - 0.01f)
            << page << ": " << path << " is drawn at " << size << " px: " << text->GetText();
    }
}

} // namespace Saltwake::Game
