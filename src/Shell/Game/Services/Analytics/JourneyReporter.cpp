/*
 * Sends analytics events for a player's way through the story and the world: dialogs, comics,
 * quests, places, healing and purchases. The constructor ties private handlers to two sources:
 * shell events, which carry an object argument, and model categories, which carry a path to the
 * entity concerned. A handler turns that argument into an event name with named parameters and
 * passes them to Send, some only after a condition holds. The class adds no fields, so a handler
 * reports what the model says at the moment it runs.
 */
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Crafting/Workbench.h"
#include "Model/Game.Models/Heroes/HeroHospital.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/Resources/ResourceRules.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Model/Game.Models/Shops/IAShop.h"
#include "Model/Game.Models/Shops/IAShopOffer.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Shell/Game/Common/GlobalEvents.h"
#include "Shell/Game/Sequences/SequenceLoader.h"
#include "Shell/Game/Services/Analytics/AnalyticsReporter.h"
#include "Shell/Game/Services/View/QuestTrackingService.h"
#include "Shell/Game/ViewDescriptions/IAShopOfferViewDescription.h"
#include "Shell/Game/ViewDescriptions/TriggerViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"

namespace Saltwake::Game {
namespace {

class JourneyReporter final : public AnalyticsReporter {
public:
    JourneyReporter(AnalyticsService& service, IContext& context) : AnalyticsReporter(service, context) {
        // These four handlers take a bare Object pointer and must unbox or cast it to the type the
        // event is raised with. The model handlers below get CoreParams instead.
        GEvent::Attach(AnalyticsService::NPCTalk, {this, &JourneyReporter::OnDialog}, this);
        GEvent::Attach(SequenceLoader::Loaded, {this, &JourneyReporter::OnComicStarted}, this);
        GEvent::Attach(SequenceLoader::Closed, {this, &JourneyReporter::OnComicClosed}, this);
        GEvent::Attach(GlobalEvents::QuestTracked, {this, &JourneyReporter::OnQuestTracked}, this);

        auto& triggers = Child<TriggerCollection>(BlEntityId::Triggers);
        Observe(triggers, triggers.Categories().Activated, &JourneyReporter::OnQuestActivated);
        Observe(triggers, triggers.Categories().Completed, &JourneyReporter::OnQuestCompleted);
        auto& place = Child<CurrentMapPoint>(BlEntityId::CurrentMapPoint);
        Observe(place, place.Categories().Entered, &JourneyReporter::OnEntered);
        auto& hospital = Child<HeroHospital>(BlEntityId::Hospital);
        Observe(hospital, hospital.Categories().Healed, &JourneyReporter::OnHealed);
        auto& workbenches = Child<WorkbenchCollection>(BlEntityId::Workbenches);
        Observe(workbenches, workbenches.Categories().ItemCreated, &JourneyReporter::OnItemCreated);
        auto& shops = Child<IAShopCollection>(BlEntityId::IAShops);
        // The category belongs to the offers inside a shop, so the path that arrives ends at an
        // IAShopOffer and not at the shop being observed.
        Observe(shops, shops.Categories().Offers.BuyOffer, &JourneyReporter::OnOfferBought);
    }

private:
    void OnDialog(Object* graph) {
        Send("travel.npc_talk", {{"map_point", CurrentMapPointKey()}, {"fsm", Unbox<std::string>(graph)}});
    }

    void OnComicStarted(Object* path) {
        Send("funnel.comics_start", {{"comics_id", Unbox<std::string>(path)}});
    }
    void OnComicClosed(Object* path) {
        Send("funnel.comics_complete", {{"comics_id", Unbox<std::string>(path)}});
    }

    void OnQuestTracked(Object* argument) {
        const QuestTrackingResult& result = Deref(Cast<QuestTrackingResult>(argument));
        // Tracking that was not chosen by hand is dropped. The trigger is dereferenced only after
        // this check, so a manual result must carry one.
        if (result.manual) SendQuest("travel.quest_track", *result.trigger);
    }

    void OnQuestActivated(const CoreParams& params) {
        SendQuest("funnel.quest_start", params.ModelPath.GetSelf<Trigger>());
    }
    void OnQuestCompleted(const CoreParams& params) {
        SendQuest("funnel.quest_complete", params.ModelPath.GetSelf<Trigger>());
    }

    // Shared by tracking, start and completion, so the three events keep the same parameters. The
    // quest type comes from the view description, not from the trigger itself.
    void SendQuest(const std::string& eventName, const Trigger& quest) {
        const QuestType type = ViewBag::Get<TriggerViewDescription>(quest.Description()).Type;
        Send(eventName, {{"quest_id", quest.Key()}, {"quest_type", EnumName(type)}});
    }

    void OnEntered(const CoreParams& params) {
        using enum MapPointType;
        const MapPointDescription& point =
            Deref(params.ModelPath.GetSelf<CurrentMapPoint>().Current()).Description();
        // Entering a point of any other type sends nothing.
        if (point.Type == Town || point.Type == Warp || point.Type == Undefined)
            Send("travel.map_point_visit", {{"map_point", point.Key()}, {"type", EnumName(point.Type)}});
    }

    void OnHealed(const CoreParams& params) {
        const HeroHospital& hospital = params.ModelPath.GetSelf<HeroHospital>();
        // While the free requirement holds, healing is not reported at all. Otherwise failed
        // attempts are sent too, told apart by is_success.
        if (!hospital.Description().FreeRequirement->Check())
            Send("travel.npc_zak_heal", {{"is_success", hospital.LastHealingResult()}});
    }

    void OnItemCreated(const CoreParams& params) {
        Send("travel.npc_shop_buy",
             {{"map_point", CurrentMapPointKey()},
              {"npc_shop", params.ModelPath.GetSelf<Workbench>().Description().Key()}});
    }

    void OnOfferBought(const CoreParams& params) {
        const IAShopOfferDescription& offer = params.ModelPath.GetSelf<IAShopOffer>().Description();
        AnalyticsParameters parameters{{"product", ViewBag::Get<IAShopOfferViewDescription>(offer).NameId()}};
        int index = 0;
        // Only simple resource prices are listed. The index grows per listed price and not per
        // price part, so the suffixes have no gaps: two such prices give resource_name0,
        // price_amount0, resource_left0, then resource_name1, price_amount1, resource_left1.
        for (const Ref<SimpleResourcePrice>& price : PriceUtil::Filter<SimpleResourcePrice>(*offer.Price)) {
            const std::string number = std::to_string(index++);
            parameters.emplace_back("resource_name" + number, price->Resource().Description().Key());
            parameters.emplace_back("price_amount" + number, price->GetAmount());
            // The balance as it stands when this handler runs, whereas price_amount is taken from
            // the price.
            parameters.emplace_back("resource_left" + number, price->Resource().GetAmount());
        }
        Send("purch.soft_purchase_success", parameters);
    }
};

} // namespace

// The class is local to this file, so callers hold it as an AnalyticsReporter. Its handlers are
// attached by the time this returns.
Ref<AnalyticsReporter> ReportJourney(AnalyticsService& service, IContext& context) {
    return New<JourneyReporter>(service, context);
}

} // namespace Saltwake::Game
