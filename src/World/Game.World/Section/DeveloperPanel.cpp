#include "World/Game.World/Section/DeveloperPanel.h"

#include "Base/Log.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Platform/Screen.h"
#include "Engine/UI/ImmediateGui.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Common/GlobalEvents.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Screens/StartLoadingScreenComponent.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/Sections/SectionSwitcher.h"
#include "Shell/Game/Services/Communication/Commands/MapPointCommands.h"
#include "Shell/Game/Services/Communication/Commands/Requests.h"
#include "Shell/Game/Services/Communication/CommunicationService.h"
#include "Shell/Game/Services/Communication/Futures/IRequestFuture.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/Transitions/TransitionManager.h"

namespace Saltwake::World {

namespace {

constexpr std::string_view ResetFailedId = "DeveloperPanel_ResetFailed";

/// The list has the tutorial's triggers in their order, and between them markers that begin with "_".
void CompleteTriggersBefore(std::optional<std::string_view> marker) {
    auto& triggers = GlobalState::GetPlayer().GetChild<TriggerCollection>(BlEntityId::Triggers);
    const Json skipList = Json::Parse(Assets::ReadText("Skip/tutorSkipList").value());
    for (const Json& entry : skipList.AsArray()) {
        const std::string& key = entry.AsString();
        if (key == marker) return;
        if (!key.starts_with('_')) triggers[key].ForceComplete();
    }
}

MapPoint& GetMapPoint(std::string_view key) {
    return GlobalState::GetPlayer().GetChild<MapPointCollection>(BlEntityId::MapPoints)[key];
}

/// `onEnter` runs once the place left is gone, before the new one loads.
void GoTo(MapPoint& point, Action onEnter) {
    EnterMapPointCommand::Create(point);
    // From the start screen, as its Begin button would: left up, it stood over the place skipped to.
    StartLoadingScreenComponent& screens = StartLoadingScreenComponent::Instance();
    if (screens.IsStartScreenShown()) screens.ShowStartScreen(false);
    TransitionManager::Switch(SectionsUtils::MapPointType2SectionName(point.Description().Type), {},
                              std::move(onEnter));
}

void TravelTo(MapPoint& point, Action onEnter) {
    GlobalState::GetPlayer().GetChild<Traveling>(BlEntityId::Traveling).SetPosition(point.X(), point.Y());
    GoTo(point, std::move(onEnter));
}

} // namespace

void DeveloperPanel::Draw() {
    const float x = static_cast<float>(Screen::Width()) / 2;
    if (ImmediateGui::Instance().Button({x, 10, 150, 50}, "SHOW")) _showCheat = !_showCheat;
    if (_requestFuture) RestartOnceReset();
    else if (_showCheat) DrawButtons(x);
}

void DeveloperPanel::DrawButtons(float x) {
    const auto button = [](float left, float top, std::string_view text) {
        return ImmediateGui::Instance().Button({left, top, 150, 70}, text);
    };
    if (button(x, 100, "Reset")) Reset("mock/init-data");
    if (button(x + 200, 100, "Restart")) GEvent::Call(GlobalEvents::Restart);
    if (button(x, 200, "ResetCheat")) Reset("mock/init-data_cheat");
    // A skip starts a move to another place; one begun while the last is still under way would drop the
    // section that the last is bringing up, and leave the game behind the curtain.
    if (!SectionSwitcher::IsSwitching() && ActiveSections::AreAllInitialized()) {
        if (button(x, 300, "Skip2Ship")) SkipTutorial(TutorialSkip::ToShip);
        if (button(x, 400, "Skip2Town")) SkipTutorial(TutorialSkip::ToTown);
        if (button(x, 500, "Skip2End")) SkipTutorial(TutorialSkip::ToEnd);
    }
    if (_resetFailed) {
        ImmediateGui::Instance().Window({x, 600, 360, 56}, Locale::GetString(ResetFailedId), [] {});
    }
}

void DeveloperPanel::Reset(std::string mockName) {
    _resetFailed = false;
    SaveDataService::WipeAll();
    Preferences::DeleteAll();
    _requestFuture =
        Locator::Resolve<CommunicationService>()->SendRequest(New<ResetPlayerRequest>(std::move(mockName)));
}

void DeveloperPanel::RestartOnceReset() {
    if (!_requestFuture->HasEnded()) return;
    const bool isReset = _requestFuture->IsDone() && _requestFuture->Result() == "reset";
    _requestFuture = nullptr;
    // A refused reset gives the buttons back, so that it can be asked for again, and says what happened.
    if (!isReset) {
        _resetFailed = true;
        Log::Write(LogLevel::Warning, "The developer reset was not done");
        return;
    }
    GEvent::Call(GlobalEvents::Restart);
}

void DeveloperPanel::SkipTutorial(TutorialSkip skip) {
    // The lessons of the place left light their controls as the steps skipped end, while that place is
    // still up: the HUD is set to the skip's state only once it is gone, so that none is left lit.
    const auto setTheHud = [skip] { WorldExtensions::Instance().TutorialSkipped(skip); };
    if (skip == TutorialSkip::ToShip) {
        CompleteTriggersBefore("_1_");
        GoTo(GetMapPoint("ship"), setTheHud);
    } else {
        CompleteTriggersBefore(skip == TutorialSkip::ToTown ? std::optional("_2_") : std::nullopt);
        TravelTo(GetMapPoint("1"), setTheHud);
    }
}

} // namespace Saltwake::World
