/*
 * Reports how far a player has come in the tutorial by matching game events against a fixed table
 * of steps. Each observed event is reduced to a cause and a subject string, whatever its source,
 * and both go to Reach. Reach walks the table and sends the number of each step that fits and is
 * not barred by a completed quest. The reporter keeps no progress of its own; the only conditions
 * are the table and the state of the quests.
 */
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Items/InventoryItem.h"
#include "Model/Game.Models/Jobs/Job.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Shell/Game/Sequences/SequenceLoader.h"
#include "Shell/Game/Services/Analytics/AnalyticsReporter.h"

namespace Saltwake::Game {
namespace {

// The cause says what kind of name the subject is: a sequence path for comics, a graph name for
// dialogs, a control name for presses, an encounter id, or a description key for model entities.
// The same text under another cause is a different step.
enum class Cause {
    ComicStarted,
    ComicClosed,
    Dialog,
    Press,
    QuestActivated,
    QuestCompleted,
    EncounterStarted,
    ItemFound,
    EnemyKilled,
    Built,
    JobStarted
};

struct FunnelStep {
    // Passed as it stands to SetTutorialStep. Matching uses only the cause and the subject, so the
    // order of the rows does not decide whether a step is reached.
    int Number;
    Cause When;
    // Compared for exact equality, including case and any path prefix, so it must be spelled just
    // as the event delivers it.
    std::string_view Subject;
    /// The step is not sent once this quest is completed.
    std::string_view Until = {};
};

/// The numbers are what the analytics service charts, so they keep their meaning from one version to the
/// next. A dialog is known by the name of its graph. The numbers 90 and 420 stood for talks that the story
/// no longer has, before the first slide and at the lighthouse's hand-in, and stay unused.
constexpr FunnelStep Funnel[] = {
    {10, Cause::ComicStarted, "Sequences/Prologue1"},
    {20, Cause::ComicClosed, "Sequences/Prologue1"},
    {30, Cause::EncounterStarted, "e-1"},
    {40, Cause::ComicStarted, "Sequences/Prologue2"},
    {50, Cause::ComicClosed, "Sequences/Prologue2"},
    {60, Cause::Press, "slide", "tutorialStep2"},
    {70, Cause::ComicStarted, "Sequences/Prologue3"},
    {80, Cause::ComicClosed, "Sequences/Prologue3"},
    {100, Cause::QuestCompleted, "tutorialStep2"},
    {110, Cause::ItemFound, "tutorial1"},
    {120, Cause::ComicStarted, "Sequences/Prologue4"},
    {130, Cause::ComicClosed, "Sequences/Prologue4"},
    {140, Cause::Dialog, "Wren"},
    {150, Cause::QuestActivated, "tutorialStep4"},
    {160, Cause::QuestCompleted, "tutorialStepKillAll"},
    {170, Cause::ComicStarted, "Sequences/Prologue5"},
    {180, Cause::ComicClosed, "Sequences/Prologue5"},
    {190, Cause::EnemyKilled, "archerBoss"},
    {200, Cause::ComicStarted, "Sequences/Prologue6"},
    {210, Cause::ComicClosed, "Sequences/Prologue6"},
    {220, Cause::Dialog, "IsamuWounded"},
    {230, Cause::QuestCompleted, "tutorialStep8"},
    {240, Cause::Built, "Cabin"},
    {250, Cause::JobStarted, "tutorial"},
    {260, Cause::ComicStarted, "Sequences/Prologue7"},
    {270, Cause::ComicClosed, "Sequences/Prologue7"},
    {280, Cause::QuestCompleted, "tutorialToHome"},
    {290, Cause::QuestCompleted, "tutorialStep11"},
    {300, Cause::ComicStarted, "Sequences/Prologue8"},
    {310, Cause::ComicClosed, "Sequences/Prologue8"},
    {320, Cause::ComicStarted, "Sequences/Prologue9"},
    {330, Cause::ComicClosed, "Sequences/Prologue9"},
    {340, Cause::Dialog, "Isamu"},
    {350, Cause::QuestCompleted, "tutorialStep12"},
    {360, Cause::QuestCompleted, "tutorialStep13"},
    {370, Cause::Press, "air-dash-button"},
    {380, Cause::Press, "consumable-button"},
    {390, Cause::Dialog, "Mayor"},
    {400, Cause::QuestCompleted, "tutorialStep14"},
    {410, Cause::QuestCompleted, "tutorialStep15"},
    {430, Cause::QuestCompleted, "Quamir_10"},
};

/// Made only for a player who has not finished the tutorial, and then stays until the next load.
class TutorialReporter final : public AnalyticsReporter {
public:
    // The first four sources deliver a name directly as a boxed string and share ListenFor. The
    // model sources deliver a path or handler arguments, so they need handlers that extract the
    // name.
    TutorialReporter(AnalyticsService& service, IContext& context) : AnalyticsReporter(service, context) {
        ListenFor(SequenceLoader::Loaded, Cause::ComicStarted);
        ListenFor(SequenceLoader::Closed, Cause::ComicClosed);
        ListenFor(AnalyticsService::NPCTalk, Cause::Dialog);
        ListenFor(AnalyticsService::UIStateUpdateServicePress, Cause::Press);

        auto& triggers = Child<TriggerCollection>(BlEntityId::Triggers);
        Observe(triggers, triggers.Categories().Activated,
                &TutorialReporter::OnModel<Trigger, Cause::QuestActivated>);
        Observe(triggers, triggers.Categories().Completed,
                &TutorialReporter::OnModel<Trigger, Cause::QuestCompleted>);
        auto& enemies = Child<EnemyCollection>(BlEntityId::Enemies);
        Observe(enemies, enemies.Categories().Died, &TutorialReporter::OnModel<Enemy, Cause::EnemyKilled>);
        auto& jobs = Child<JobCollection>(BlEntityId::Jobs);
        Observe(jobs, jobs.Categories().StartJob, &TutorialReporter::OnModel<Job, Cause::JobStarted>);
        auto& encounter = Child<CurrentEncounter>(BlEntityId::CurrentEncounter);
        Observe(encounter, encounter.Categories().Started, &TutorialReporter::OnEncounterStarted);
        auto& buildings = Child<ShipBuildingCollection>(BlEntityId::ShipBuilding);
        Observe(buildings, buildings.Categories().BuildingAdded, &TutorialReporter::OnBuildingRaised);
        Observe(buildings, buildings.Categories().Upgraded, &TutorialReporter::OnBuildingRaised);

        // This return ends the constructor for players past that quest, so they get no inventory
        // handler. An observation that must hold for everyone has to be placed above it.
        if (AnalyticsService::IsTriggerComplete("tutorialStep3")) return;
        auto& inventory = Child<Inventory>(BlEntityId::Inventory);
        Observe(inventory, inventory.Categories().PutItem, &TutorialReporter::OnItemPut);
    }

private:
    // The loop does not stop at a match, so rows sharing a cause and subject would all be sent.
    // Nothing is remembered either: if the same comic starts twice, its step is set twice.
    void Reach(Cause cause, std::string_view subject) {
        for (const FunnelStep& step : Funnel) {
            if (step.When != cause || step.Subject != subject) continue;
            // The quest is checked when the event arrives, not when the reporter is made. Pressing
            // "slide" sends 60 while tutorialStep2 is open, and nothing once it is completed.
            if (step.Until.empty() || !AnalyticsService::IsTriggerComplete(step.Until))
                Service().SetTutorialStep(step.Number);
        }
    }

    // The event passes only the subject, so the lambda captures the cause to let one function
    // serve all four categories. The category must be raised with a boxed std::string.
    void ListenFor(std::string_view category, Cause cause) {
        GEvent::Attach(
            category,
            [self = Ref(this), cause](Object* subject) { self->Reach(cause, Unbox<std::string>(subject)); },
            this);
    }

    // The cause is a template argument so that each instance is a plain member function that
    // Observe can take. TModel must be the type at the end of the observed path, and its
    // description key becomes the subject.
    template <class TModel, Cause When>
    void OnModel(const CoreParams& params) {
        Reach(When, params.ModelPath.GetSelf<TModel>().Description().Key());
    }

    void OnEncounterStarted() { Reach(Cause::EncounterStarted, GetCurrentEncounterId()); }
    void OnItemPut(const InventoryHandlerArgs& args) {
        Reach(Cause::ItemFound, Deref(args.NewItem).Description().Key());
    }

    void OnBuildingRaised(const CoreParams& params) {
        const ShipBuilding& building = params.ModelPath.GetSelf<ShipBuilding>();
        // Grade "0" is the first one, so only a newly built room counts. Cabin at "0" reaches step
        // 240; its later upgrade to "1" passes through this handler and does nothing.
        if (building.CurrentGrade() == "0") Reach(Cause::Built, building.Description().Key());
    }
};

} // namespace

// Whether the player still needs this reporter is for the caller to decide; no check is made here.
Ref<AnalyticsReporter> ReportTutorial(AnalyticsService& service, IContext& context) {
    return New<TutorialReporter>(service, context);
}

} // namespace Saltwake::Game
