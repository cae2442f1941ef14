/*
 * Sets up the platform's analytics sink once and passes events on to it. Attach creates the
 * reporters that watch a player's model, and they send back through SendEvent; Detach drops them.
 * Events given as loose names and values are first turned into parameters by PairUp.
 */
#include "Shell/Game/Services/Analytics/AnalyticsService.h"

#include "Base/Strings.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Shell/Config/BuildInfo.h"
#include "Shell/Config/Config.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Services/Analytics/AnalyticsReporter.h"

namespace Saltwake::Game {
namespace {

std::string TextOf(const AnalyticsValue& value) {
    const auto toText = []<class T>(const T& held) -> std::string {
        // Decided at compile time, so fmt is never asked to format the empty alternative; that one
        // becomes an empty text.
        if constexpr (std::same_as<T, std::monostate>) return {};
        else return fmt::to_string(held);
    };
    return std::visit(toText, value);
}

} // namespace

AnalyticsService::AnalyticsService() {
    const AnalyticsConfiguration configuration{
        .ApplicationVersion =
            fmt::format("Android: {} {}", BuildInfo::AppVersion(), BuildInfo::BuildNumber()),
        .UserId = GlobalState::AuthType() + ":" + GlobalState::AuthId(),
        .CurrentLevel = 1,
        .TrackingEnabled = true,
        .LoggingEnabled = false};
    AnalyticsSink& sink = AnalyticsSink::Current();
    sink.Initialize(Config::GetValue<std::string>("AnalyticsKey"), configuration);
    // This form, with a hyphen, is the one by which the service knows the player.
    sink.SetUserId(GlobalState::AuthType() + "-" + GlobalState::AuthId());
}

void AnalyticsService::Attach(IContext& context) {
    // Drops the former player's reporters first; otherwise they would go on reporting beside the
    // new ones.
    Detach();
    for (const auto report : {ReportFights, ReportProgress, ReportJourney})
        _reporters.push_back(report(*this, context));
    // Decided once for each attachment. The check reads GlobalState::Context() and not the
    // argument, so the global context has to hold this player by now.
    if (!IsTriggerComplete("tutorialStep15")) _reporters.push_back(ReportTutorial(*this, context));
}

void AnalyticsService::Detach() {
    // The list is emptied before the first Drop, so calling Detach again, as Destroy may, does
    // nothing.
    for (const Ref<AnalyticsReporter>& reporter : std::exchange(_reporters, {})) reporter->Drop();
}

void AnalyticsService::SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    AnalyticsSink::Current().SendEvent(eventName, parameters);
}

void AnalyticsService::SetTutorialStep(int step) {
    // Goes through the overload for names and values: step 3 becomes the single parameter "step"
    // with the value 3.
    SendEvent("funnel.tutorial_step_reach", "step", step);
}

bool AnalyticsService::IsTriggerComplete(std::string_view id) {
    return GlobalState::Context()->GetChild<TriggerCollection>(BlEntityId::Triggers)[id].Completed();
}

std::string AnalyticsService::ToStr(const AnalyticsParameters& parameters) {
    std::string text;
    // Each pair ends in a comma and a space, the last one too: "step: 3, won: true, ".
    for (const auto& [name, value] : parameters) text += fmt::format("{}: {}, ", name, TextOf(value));
    return text;
}

AnalyticsParameters AnalyticsService::PairUp(const std::vector<AnalyticsValue>& namesAndValues) {
    if (namesAndValues.size() % 2 != 0) throw ArgumentError("Invalid number of arguments");
    AnalyticsParameters parameters;
    // Even places are names and odd places their values, so four entries make two parameters. A
    // name is turned into text, while a value keeps its type.
    for (size_t index = 0; index < namesAndValues.size(); index += 2)
        parameters.emplace_back(TextOf(namesAndValues[index]), namesAndValues[index + 1]);
    return parameters;
}

} // namespace Saltwake::Game
