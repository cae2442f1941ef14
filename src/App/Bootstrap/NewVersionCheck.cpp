#include "App/Bootstrap/NewVersionCheck.h"

#include "App/Bootstrap/Steps.h"
#include "Base/Log.h"
#include "Base/Strings.h"
#include "Engine/Platform/Services.h"
#include "Shell/Config/BuildInfo.h"
#include "Shell/Config/Config.h"
#include "Shell/Game/Futures/WebRequestFuture.h"
#include "Shell/Game/Utils/ShortGuidUtil.h"

#include <cctype>

namespace Saltwake::Bootstrap {
namespace {

constexpr std::string_view StoreIdentifier = "games.saltwake";

bool NamesThisBuild(std::string_view versionList) {
    return std::ranges::any_of(Strings::Split(versionList, ','), [](const std::string& build) {
        return Strings::Trim(build) == BuildInfo::BuildNumber();
    });
}

/// Build numbers split by commas; an empty entry, as after a last comma, is allowed. Anything else, such as
/// an empty answer or a page of a proxy on the way, says nothing of this build.
bool IsVersionList(std::string_view versionList) {
    const auto isBuildCharacter = [](unsigned char character) {
        return std::isalnum(character) || character == '.' || character == '_' || character == '-';
    };
    bool hasBuild = false;
    for (const std::string& entry : Strings::Split(versionList, ',')) {
        const std::string_view build = Strings::Trim(entry);
        if (!std::ranges::all_of(build, isBuildCharacter)) return false;
        hasBuild = hasBuild || !build.empty();
    }
    return hasBuild;
}

void OpenInStore() {
    AppPages::Current().OpenStorePage(fmt::format("market://details?id={}", StoreIdentifier));
}

} // namespace

Routine NewVersionCheck() {
    if (Config::CheckVerUrl().empty()) co_return;
    // The random value keeps caches on the way from answering with an old list.
    while (true) {
        const auto request = Download(Config::CheckVerUrl() + "?rnd=" + ShortGuidUtil::Generate());
        co_yield request;
        const std::string& versionList = request->DownloadHandler().Body;
        if (NamesThisBuild(versionList)) co_return;
        if (IsVersionList(versionList)) break;
        Log::Warning("The version server's answer is not a list of build numbers");
        co_yield NotifyRepoError();
    }
    while (true) {
        co_yield Notify(MessageType::Upgrade, OverlayUIType::Update);
        OpenInStore();
    }
}

} // namespace Saltwake::Bootstrap
