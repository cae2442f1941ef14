/*
 * Turns a kind of overlay into a concrete window with its template, and shows it under one common
 * parent. Both the path lookup and the showing go through the same `KindOf` switch, so template
 * and class cannot drift apart. The OK and Cancel signals of each overlay are repeated on the
 * parent.
 */
#include "Shell/Game/Screens/NotificationsUI.h"

#include "Base/Log.h"
#include "Engine/Scene/Fields.h"
#include "Shell/Game/UI/UIManager.h"

namespace Saltwake::Game {
namespace {

struct OverlayKind {
    std::string_view PrefabPath;
    Ref<NotificationOverlayUIBase> (*Make)(std::string header, std::string text, bool closeImmediately);
};

// `T` gives both the path and the factory; the lambda captures nothing, which lets it convert to
// the plain function pointer `Make`.
template <class T>
OverlayKind KindOf() {
    return {
        T::Prefab.PrefabPath,
        [](std::string header, std::string text, bool closeImmediately) -> Ref<NotificationOverlayUIBase> {
            return New<T>(std::move(header), std::move(text), closeImmediately);
        }};
}

OverlayKind KindOf(OverlayUIType type) {
    switch (type) {
    case OverlayUIType::Approve: return KindOf<ApproveOverlayUI>();
    case OverlayUIType::Info: return KindOf<InfoOverlayUI>();
    case OverlayUIType::Update: return KindOf<UpdateOverlayUI>();
    case OverlayUIType::Warning: return KindOf<WarningOverlayUI>();
    default: throw OutOfRangeError("type: there is no overlay of the kind " + EnumName(type));
    }
}

} // namespace

void NotificationsUIView::Describe(Fields& fields) {
    fields.Required("OverlayContainer", OverlayContainer);
}

std::string_view NotificationsUI::PrefabPathOf(OverlayUIType type) {
    return KindOf(type).PrefabPath;
}

Ref<NotificationOverlayUIBase> NotificationsUI::ShowOverlay(OverlayUIType type, std::string header,
                                                            std::string text, bool closeImmediately) {
    // Logged before `header` is moved into the overlay.
    Log::Info("ShowOverlay: {}, {}", EnumName(type), header);
    const auto overlay = KindOf(type).Make(std::move(header), std::move(text), closeImmediately);
    GetUIManager().CreateUiObject(overlay, View().OverlayContainer, this);
    // The handlers hold a Ref to this parent, so it stays alive while an overlay can still call
    // them.
    overlay->OkButtonClicked.Add([self = Ref(this)] { self->OkButtonClicked(); });
    overlay->CancelButtonClicked.Add([self = Ref(this)] { self->CancelButtonClicked(); });
    return overlay;
}

// Lets go of the listeners, and of whatever they hold, before the base class drops the object.
void NotificationsUI::OnDrop() {
    OkButtonClicked.Clear();
    CancelButtonClicked.Clear();
    UIObject::OnDrop();
}

} // namespace Saltwake::Game
