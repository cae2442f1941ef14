#pragma once

#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/Event.h"
#include "Model/BLFrameworkV3/Core/ModelBase.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/DroppableObjectBase.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Services/Analytics/AnalyticsService.h"
#include "Shell/Game/Utils/BLFrameworkExtensions.h"

namespace Saltwake::Game {

/// Turns one side of the play into analytics events. The service makes one of each kind when it is attached
/// to a player, and drops it when it is detached.
class AnalyticsReporter : public DroppableObjectBase {
protected:
    AnalyticsReporter(AnalyticsService& service, IContext& context)
        : _service(&service), _context(&context) {}

    template <class TModel>
    TModel& Child(std::string_view key) const {
        return _context->GetChild<TModel>(key);
    }

    template <class TCategory, class TSelf, class TMethod>
    void Observe(IModel& model, const TCategory& category, TMethod TSelf::* handler) {
        BLFrameworkExtensions::Bind(model.Attach(category, static_cast<TSelf*>(this), handler), this);
    }

    AnalyticsService& Service() const { return *_service; }
    void Send(const std::string& eventName, const AnalyticsParameters& parameters = {}) const {
        _service->SendEvent(eventName, parameters);
    }

    /// "e-" or "l-" and the number of the encounter or location that the party is in; NoEncounter elsewhere.
    std::string GetCurrentEncounterId() const;
    static constexpr std::string_view NoEncounter = "no";

    /// Empty while the party is nowhere.
    std::string CurrentMapPointKey() const;

private:
    Weak<AnalyticsService> _service;
    Ref<IContext> _context;
};

// The kinds, each in a source file of its own.
/// The steps of the tutorial, by number.
Ref<AnalyticsReporter> ReportTutorial(AnalyticsService& service, IContext& context);
/// The start, the course and the end of each fight.
Ref<AnalyticsReporter> ReportFights(AnalyticsService& service, IContext& context);
/// The growth of heroes, equipment and the ship, and the work aboard.
Ref<AnalyticsReporter> ReportProgress(AnalyticsService& service, IContext& context);
/// Places, dialogs, comics, quests and purchases.
Ref<AnalyticsReporter> ReportJourney(AnalyticsService& service, IContext& context);

} // namespace Saltwake::Game
