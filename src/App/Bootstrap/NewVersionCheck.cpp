#include "App/Bootstrap/NewVersionCheck.h"

#include "App/Bootstrap/Steps.h"
#include "Base/Strings.h"
#include "Engine/Platform/Services.h"
#include "Shell/Config/BuildInfo.h"
#include "Shell/Config/Config.h"
#include "Shell/Game/Futures/WebRequestFuture.h"
#include "Shell/Game/Utils/ShortGuidUtil.h"

namespace Saltwake::Bootstrap {
namespace {

constexpr std::string_view StoreIdentifier = "games.saltwake";

bool NamesThisBuild(std::string_view versionList) {
    return std::ranges::any_of(Strings::Split(versionList, ','), [](const std::string& build) {
        return Strings::Trim(build) == BuildInfo::BuildNumber();
    });
}

void OpenInStore() {
    AppPages::Current().OpenStorePage(fmt::format("market://details?id={}", StoreIdentifier));
}

} // namespace

Routine NewVersionCheck() {
    if (Config::CheckVerUrl().empty()) co_return;
    // The random value keeps caches on the way from answering with an old list.
    const auto request = Download(Config::CheckVerUrl() + "?rnd=" + ShortGuidUtil::Generate());
    co_yield request;
    if (NamesThisBuild(request->DownloadHandler().Body)) co_return;
    while (true) {
        co_yield Notify(MessageType::Upgrade, OverlayUIType::Update);
        OpenInStore();
    }
}

} // namespace Saltwake::Bootstrap
