/*
 * Shows the game's notices and questions as overlays. A MessageType is looked up in Messages and
 * turned into localized texts by GetText, and NotificationsUI makes the overlay of the wanted
 * kind. Callers either get the overlay at once or get a future that loads the prefab if needed and
 * ends after Ok. Server errors arrive as an event and lead through the same path to a restart. The
 * one instance is set in OnCreate, which has to run before any of the showing methods is used.
 */
#include "Shell/Game/Screens/NotificationsComponent.h"

#include "Engine/ApplicationStatic.h"
#include "Engine/Scene/Fields.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Settings/PlayerSettings.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Shell/Game/Common/GlobalEvents.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Futures/WaitFutures.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Screens/NotificationsUI.h"
#include "Shell/Game/Sections/SectionBase.h"
#include "Shell/Game/Services/Communication/CommunicationService.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/Utils/StringUtil.h"

#include <algorithm>

namespace Saltwake::Game {
namespace {

// Weak, so this pointer does not keep the component alive.
ApplicationStatic<Weak<NotificationsComponent>> instance;

// One row of the message table: the locale keys of a message's header and text, without their
// common prefix.
struct MessageKeys {
    MessageType Type;
    std::string_view Header;
    std::string_view Text;
};

/// Every key begins with "Overlay_Text_".
constexpr MessageKeys Messages[] = {
    {MessageType::PrivacyPolicy, "Terms_Header", "Terms_Description"},
    {MessageType::AuthError, "EnterError_Header", "EnterError_Description"},
    {MessageType::NoInternet, "NoInternet_Header", "NoInternet_Description"},
    {MessageType::NotEnoughSpace, "DownloadError_Header", "DownloadErrorSpace_Description"},
    {MessageType::ExitGoogleAcc, "ExitAcc_Header", "ExitAcc_Description"},
    {MessageType::DeleteAcc1, "DeleteAcc_Header", "DeleteAcc_Description_Step1"},
    {MessageType::DeleteAcc2, "DeleteAcc_Header", "DeleteAcc_Description_Step2"},
    {MessageType::Upgrade, "NewUpdate_Header", "NewUpdate_Description"},
    {MessageType::ChangeLocale, "NewLocale_Header", "NewLocale_Description"},
    {MessageType::OpenAppSettings, "OpenAppSettings_Header", "OpenAppSettings_Description"},
    {MessageType::DownloadError, "DownloadError_Header", "DownloadError_Description"},
    {MessageType::DataError, "ConnectionError_Header", "DataError_Description"},
    {MessageType::RepoError, "ConnectionError_Header", "RepoError_Description"},
    {MessageType::ServerError1, "ConnectionError_Header", "ServerError1_Description"},
    {MessageType::ServerError2, "ConnectionError_Header", "ServerError2_Description"},
    {MessageType::AuthNoUserError, "EnterError_Header", "EnterNoUserError_Description"},
    {MessageType::SaveError, "SaveError_Header", "SaveError_Description"},
    {MessageType::AlreadyRunning, "AlreadyRunning_Header", "AlreadyRunning_Description"},
    {MessageType::CannotKeepFiles, "CannotKeepFiles_Header", "CannotKeepFiles_Description"},
};

std::string OverlayText(std::string_view key) {
    // "Terms_Header" is looked up as "Overlay_Text_Terms_Header".
    return Locale::GetString("Overlay_Text_" + std::string(key));
}

Routine WaitForSplashAndShow(MessageType messageType, bool closeImmediately) {
    co_yield New<WaitSceneFuture>(SectionBase::SplashName)->Run();
    // Instance() is asked for only after the wait, so the routine may be started before the
    // component exists.
    co_yield NotificationsComponent::Instance()
        .ShowNotificationAsync(OverlayUIType::Info, messageType, closeImmediately)
        ->Run();
}

} // namespace

NotificationsComponent::NotificationsComponent() = default;
NotificationsComponent::~NotificationsComponent() = default;

NotificationsComponent& NotificationsComponent::Instance() {
    // There is no check here: a call before OnCreate has nothing to refer to.
    return **instance;
}

void NotificationsComponent::Describe(Fields& fields) {
    fields.Required("notificationGO", _notificationObject);
}

void NotificationsComponent::OnCreate() {
    *instance = this;
    GEvent::Attach(CommunicationService::ServerError, {this, &NotificationsComponent::OnServerError}, nullptr,
                   true);
    // Every overlay is made through this object, which sits on the scene object named in the
    // fields.
    _notificationsUI = UIManager::Instance().CreateUiObjectOn(New<NotificationsUI>(), _notificationObject);
}

void NotificationsComponent::OnDestroy() {
    // The handler is bound to this component, so it has to go when the component does.
    GEvent::Detach(CommunicationService::ServerError, {this, &NotificationsComponent::OnServerError}, true);
}

NotificationsComponent::Message NotificationsComponent::GetText(MessageType messageType) {
    const auto keys = std::ranges::find(Messages, messageType, &MessageKeys::Type);
    // None has no row and ends here, as would a new MessageType until it is given one. The number
    // in the text is the enum's value, 0 for None.
    if (keys == std::end(Messages)) {
        throw OutOfRangeError("messageType: there is no message " +
                              std::to_string(static_cast<int>(messageType)));
    }
    Message message{OverlayText(keys->Header), OverlayText(keys->Text)};
    // Only this text takes the player's name. It needs the player's context, so the message can be
    // asked for only once that exists.
    if (messageType == MessageType::DeleteAcc2) {
        const auto& settings = GlobalState::Context()->GetChild<PlayerSettings>(BlEntityId::Settings);
        message.Text = StringUtil::FormatString(message.Text, settings.GetPlayerName());
    }
    return message;
}

Ref<IFuture> NotificationsComponent::ShowInfoWhenReady(MessageType messageType, bool closeImmediately) {
    // The texts are looked up after the wait, whereas ShowNotificationAsync looks them up at the
    // call.
    return FutureUtil::Coroutine(WaitForSplashAndShow(messageType, closeImmediately));
}

Ref<IFuture> NotificationsComponent::ShowNotificationAsync(OverlayUIType type, MessageType messageType,
                                                           bool closeImmediately) {
    // GetText runs right here and not when the future does, so an unknown message throws at the
    // caller.
    return FutureUtil::Coroutine(ShowAndWait(type, GetText(messageType), closeImmediately));
}

Ref<NotificationOverlayUIBase> NotificationsComponent::ShowNotificationImmediately(OverlayUIType type,
                                                                                   MessageType messageType,
                                                                                   bool closeImmediately) {
    const Message message = GetText(messageType);
    // Does not load the prefab or wait for an answer. The caller gets the overlay and can attach
    // to its signals or wait for either button.
    return _notificationsUI->ShowOverlay(type, message.Header, message.Text, closeImmediately);
}

// The message is taken by value because the routine goes on after the caller's temporary is gone.
Routine NotificationsComponent::ShowAndWait(OverlayUIType type, Message message, bool closeImmediately) {
    const std::string_view address = NotificationsUI::PrefabPathOf(type);
    if (!AssetManager::IsAssetLoaded(address)) {
        co_yield AssetManager::LoadAsset(address)->Run();
        // Gives back the reference only where this routine did the loading; a prefab that was
        // already loaded keeps its count.
        AssetManager::DecreaseReferenceCounterForAsset(address);
    }
    const auto overlay = _notificationsUI->ShowOverlay(type, message.Header, message.Text, closeImmediately);
    // Ends on Ok alone. After a Cancel this wait does not finish, so a question whose refusal
    // matters should go through ShowNotificationImmediately.
    co_yield overlay->WaitOkApprove()->Run();
}

void NotificationsComponent::OnServerError(Object* isCompletedForcibly) {
    // The start-up handles its own failures.
    if (!GlobalState::Initialized()) return;
    // True means that the request did not complete and gives ServerError1; false means that the
    // server refused it and gives ServerError2.
    const auto message =
        Unbox<bool>(isCompletedForcibly) ? MessageType::ServerError1 : MessageType::ServerError2;
    FutureUtil::Coroutine(RestartAfter(message))->Run();
}

Routine NotificationsComponent::RestartAfter(MessageType messageType) {
    // The restart waits for the player's Ok, so the message can be read before the game starts
    // over.
    co_yield ShowNotificationAsync(OverlayUIType::Info, messageType, false)->Run();
    GEvent::Call(GlobalEvents::Restart);
}

} // namespace Saltwake::Game
