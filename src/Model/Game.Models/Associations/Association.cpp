/*
 * Pairs every attach with a record that `Disconnect` uses to detach, and guards `Completed` with
 * the flag that is saved as "c".
 */
#include "Model/Game.Models/Associations/Association.h"

namespace Saltwake::Models {

Association::Association(const RawNode& initNode, AssociationDescription& description,
                         AssociationCategories& categories, IContext& context)
    : ModelBase(std::string(ModelKey), initNode, context), _categories(categories),
      _description(&description) {}

void Association::Watch(IModel& source, const EventCategory& category, const EventHandler& handler) {
    source.Attach(category, handler);
    // Only the address of `category` is kept, so the category must outlive the subscription.
    _subscriptions.push_back({&source, &category, handler});
}

void Association::Disconnect() {
    // The list is emptied before the first detach, so a second call finds nothing to undo.
    for (const Subscription& subscription : std::exchange(_subscriptions, {})) {
        if (subscription.Source) subscription.Source->Detach(*subscription.Category, subscription.Handler);
    }
}

void Association::Complete() {
    // The flag is set before the event goes out, so a handler that calls `Complete` again raises
    // nothing.
    if (!std::exchange(_completed, true)) Call(_categories.Completed);
}

void Association::CompleteIfFulfilled() {
    if (Check()) Complete();
}

Json Association::Serialize() {
    return SerializeUtil::SetArgs({{"c", _completed}});
}

} // namespace Saltwake::Models
