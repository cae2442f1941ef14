/*
 * Fills GlobalState with the device's own key and then the account's keys. AuthPart sets the
 * order: the client key, the privacy notice, the sign-in and, on a device not yet marked, the
 * offer to bind. Sign-in and binding both hand their answers to AdoptKeys, so a successful binding
 * replaces the keys of the sign-in. The account file and two preferences carry the progress from
 * one start to the next.
 */
#include "App/Bootstrap/AuthPart.h"

#include "App/Bootstrap/Steps.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Folders.h"
#include "Engine/Platform/PlatformError.h"
#include "Engine/Platform/Preferences.h"
#include "Shell/Config/Config.h"
#include "Shell/Game/AuthMethods/AccountKeys.h"
#include "Shell/Game/AuthMethods/AuthMethodConstants.h"
#include "Shell/Game/AuthMethods/AuthMethods.h"
#include "Shell/Game/AuthMethods/BindingMethods.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/Utils/ShortGuidUtil.h"

namespace Saltwake::Bootstrap {
namespace {

// Preferences that count by their presence: the binding was offered; the terms were confirmed.
constexpr std::string_view NewUser = "NewUser";
constexpr std::string_view PrivacyPolicy = "PrivacyPolicy";

std::string CreateNewLocalUserId() {
    return ShortGuidUtil::Generate() + ShortGuidUtil::Generate();
}

std::string ProvideClientKey() {
    const std::filesystem::path accountFile = Folders::Data() / "account.id";
    if (std::optional<std::string> stored = Files::TryRead(accountFile)) return std::move(*stored);
    // A new device: whatever local state there is belongs to another account.
    SaveDataService::WipeAll();
    std::string key = CreateNewLocalUserId();
    // Written after the wipe on purpose: if the game stops in between, there is still no account
    // file and the next start wipes again. The other way round, old state could stay under the new
    // key.
    Files::Write(accountFile, key, FileAccess::OwnerOnly);
    return key;
}

void AdoptKeys(std::string_view answer) {
    // Throws when the answer holds no keys, before GlobalState is touched, so the three values
    // change together.
    const AccountKeys keys = AccountKeys::Parse(answer).value();
    GlobalState::SetServerKey(keys.ServerKey);
    GlobalState::SetAuthType(keys.AuthType);
    GlobalState::SetAuthId(keys.AuthId);
}

Routine SignIn() {
    while (true) {
        // Asked anew on each pass, because the last one may have switched it: a Google sign-in
        // without a user sets Local, and the next pass signs in with that. Other errors retry the
        // same method, without limit.
        const std::string methodName = AuthMethodConstants::GetAuthMethod();
        const Ref<IAuthMethod> method = AuthMethodFactory::Create(methodName);
        co_yield method->Authenticate();
        if (!method->ServerKey().empty()) {
            AdoptKeys(method->ServerKey());
            co_return;
        }
        const bool isUnbound =
            methodName == AuthMethodConstants::GoogleGame && method->Error() == "nouser-error";
        if (isUnbound) AuthMethodConstants::SetAuthMethod(AuthMethodConstants::Local);
        co_yield Notify(isUnbound ? MessageType::AuthNoUserError : MessageType::AuthError);
    }
}

/// Once per device. If it fails, the game goes on with the keys of the sign-in.
Routine OfferBinding() {
    const Ref<IBindingMethod> binding = BindingMethodFactory::Create(AuthMethodConstants::GoogleGame);
    co_yield binding->Bind();
    if (binding->ServerKey().empty()) co_yield Notify(MessageType::AuthError);
    else AdoptKeys(binding->ServerKey());
    // Set whether or not the binding worked, so a failed one is not offered again; a game closed
    // before this line offers it at the next start.
    Preferences::SetString(NewUser, "");
}

} // namespace

Routine AuthPart() {
    const bool isNewUser = !Preferences::HasKey(NewUser);
    // A full disk at the very first start: the player is told before the game ends.
    std::string failure;
    try {
        GlobalState::SetClientKey(ProvideClientKey());
    } catch (const PlatformError& error) {
        // A coroutine cannot co_yield inside a catch handler, so the text is carried out and the
        // notice shown below.
        failure = error.what();
    }
    if (!failure.empty()) {
        co_yield Notify(MessageType::CannotKeepFiles);
        throw PlatformError(failure);
    }
    if (Config::Auth().empty() || Config::BotMode()) co_return;

    if (!Preferences::HasKey(PrivacyPolicy)) {
        co_yield Notify(MessageType::PrivacyPolicy);
        Preferences::SetString(PrivacyPolicy, "");
    }
    co_yield RunStep(SignIn());
    if (isNewUser) co_yield RunStep(OfferBinding());
}

} // namespace Saltwake::Bootstrap
