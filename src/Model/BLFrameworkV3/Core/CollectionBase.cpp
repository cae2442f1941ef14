/*
 * Walks the sorted children, so that the saved order does not depend on the order in which they
 * were added.
 */
#include "Model/BLFrameworkV3/Core/CollectionBase.h"

#include "Model/BLFrameworkV3/Core/SerializeUtil.h"

namespace Saltwake::BL {

Json PlainCollection::Serialize() {
    Json state = SerializeUtil::Dict();
    for (const Ref<IModel>& child : GetSortedChildren())
        SerializeUtil::SetArg(state, child->Key(), child->Serialize());
    return state;
}

} // namespace Saltwake::BL
