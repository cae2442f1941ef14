#include "Shell/Game/UI/Layout/RectTransformVerticalLinker.h"

#include "Engine/Scene/Fields.h"

namespace Saltwake::Game {
namespace {

/// A target that is lower counts as empty, and gets no gap.
constexpr float LeastFilledHeight = 10;

} // namespace

void RectTransformVerticalLinker::Run() {
    if (!_target) return;
    const float height = _target->Size().y;
    const float gap = height < LeastFilledHeight ? 0 : _padding;
    UIRect& self = UIRect::Of(GetSceneObject());
    self.SetAnchoredPosition({self.AnchoredPosition().x, _target->AnchoredPosition().y - height - gap});
}

void RectTransformVerticalLinker::Describe(Fields& fields) {
    fields.Optional("target", _target);
    fields.Optional("padding", _padding);
}

void RectTransformVerticalLinkerContainer::Collect() {
    for (const Ref<SceneObject>& child : GetSceneObject().Children()) {
        if (auto* linker = child->GetComponent<RectTransformVerticalLinker>()) _list.emplace_back(linker);
    }
}

void RectTransformVerticalLinkerContainer::OnLateUpdate() {
    if (_list.empty()) Collect();
    // Heights that follow a text would otherwise be those of the last frame.
    UIRect::Of(GetSceneObject()).RefreshLayout();
    for (RectTransformVerticalLinker* linker : _list) {
        if (linker) linker->Run();
    }
}

} // namespace Saltwake::Game
