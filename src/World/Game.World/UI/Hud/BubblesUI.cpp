/*
 * Opens bubbles under its own rect, holds each until it drops, and closes the remaining ones when
 * the part has hidden.
 */
#include "World/Game.World/UI/Hud/BubblesUI.h"

#include "Shell/Game/UI/UIManager.h"

namespace Saltwake::World {

void BubblesUI::CreateBubble(IUIObject& bubble) {
    GetUIManager().CreateUiObject(&bubble, &RectTransform(), nullptr, false);
    _bubbleUIs.push_back(&bubble);
    const Weak<BubblesUI> self = this;
    bubble.Dropped.Add([self](IDroppableObject& dropped) {
        if (self)
            std::erase_if(self->_bubbleUIs, [&](const Ref<IUIObject>& hosted) {
                return static_cast<IDroppableObject*>(hosted.Get()) == &dropped;
            });
    });
}

void BubblesUI::OnHideFinish() {
    // Walks a copy, because the loop erases from the list, and so does the Dropped handler that
    // closing can fire.
    for (const Ref<IUIObject>& bubble : std::vector(_bubbleUIs)) {
        std::erase(_bubbleUIs, bubble);
        GetUIManager().CloseUiObject(bubble, true);
    }
    UIObject::OnHideFinish();
}

} // namespace Saltwake::World
