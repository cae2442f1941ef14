#pragma once

#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/Library.h"

namespace Saltwake::World {

/// Hosts the speech bubbles, and ends them when the HUD hides it.
class BubblesUI final : public UIObject<EmptyView> {
public:
    BubblesUI() = default;

    void CreateBubble(IUIObject& bubble);
    size_t BubbleCount() const { return _bubbleUIs.size(); }

private:
    void OnHideFinish() override;

    std::vector<Ref<IUIObject>> _bubbleUIs;
};

} // namespace Saltwake::World
