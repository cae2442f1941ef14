#pragma once

#include "Engine/UI/UIRect.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

/// Puts its rectangle below another one whenever the container on its parent runs it.
class RectTransformVerticalLinker final : public Component {
public:
    void Run();

    void Describe(Fields& fields) override;

private:
    Weak<UIRect> _target;
    float _padding = 0;
};

/// Runs the linkers of its children late in each frame, in their order, so that a chain settles at once.
class RectTransformVerticalLinkerContainer final : public Component {
public:
    void OnCreate() override { Collect(); }
    void OnLateUpdate() override;

private:
    void Collect();

    std::vector<Weak<RectTransformVerticalLinker>> _list;
};

} // namespace Saltwake::Game
