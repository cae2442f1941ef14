/*
 * Copies a horizontal scale, from a given parent object or from the character's facing, to the
 * renderers below the effects roots. OnCreate settles the roots, Initialize gathers their
 * renderers and applies the first direction, and OnUpdate writes again only when the value has
 * changed.
 */
#include "World/Game.World/Characters/Components/SetParentScaleRootComponent.h"

#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Characters/_Base/CharacterViewPtr.h"

namespace Saltwake::World {

void SetParentScaleRootComponent::Describe(Fields& fields) {
    fields.Optional("effectsRoots", _effectsRoots);
    fields.Optional("parent", _parent);
}

// Roots given by the template win. Otherwise the child "Effects" must exist, or creation fails.
void SetParentScaleRootComponent::OnCreate() {
    if (!_effectsRoots.empty()) return;
    SceneObject* effects = GetSceneObject().Find("Effects");
    if (!effects) throw InvalidOperationError("Effects roots not found");
    _effectsRoots.emplace_back(effects);
}

void SetParentScaleRootComponent::Initialize() {
    // The renderers are gathered once, so one added below a root later is not mirrored.
    for (const SceneObject* root : _effectsRoots) {
        for (Renderer* renderer : root->GetComponentsInChildren<Renderer>(true))
            _allRenderers.emplace_back(renderer);
    }
    if (!_parent) _characterView = Deref(GetSceneObject().GetComponentInParent<CharacterViewPtr>()).Pointer;
    if (const std::optional<float> x = FindDirection()) SetDirection(*x);
}

void SetParentScaleRootComponent::OnUpdate() {
    // Updates may come before Initialize has found the character, hence the check.
    const std::optional<float> x = IsReady() ? FindDirection() : std::nullopt;
    if (x && !Math::Approximately(*x, _lastDirectionX)) SetDirection(*x);
}

// The parent comes first. If it was given and is gone, there is no character to fall back on, so
// the effects keep their last direction.
std::optional<float> SetParentScaleRootComponent::FindDirection() const {
    if (_parent) return _parent->LocalScale().x;
    if (!_characterView || !_characterView->Alive()) return std::nullopt;
    return static_cast<float>(_characterView->View()->GetDirection());
}

// Replaces the x scale instead of multiplying it: a renderer scaled (2, 1, 1) becomes (-1, 1, 1)
// for x = -1. Renderers destroyed in the meantime are skipped.
void SetParentScaleRootComponent::SetDirection(float x) {
    _lastDirectionX = x;
    for (const Renderer* renderer : _allRenderers) {
        if (!renderer) continue;
        const Vector3 scale = renderer->GetSceneObject().LocalScale();
        renderer->GetSceneObject().SetLocalScale({x, scale.y, scale.z});
    }
}

} // namespace Saltwake::World
