/*
 * Saves a stream as its seed alone, and finds a stream by the path that a node holds.
 */
#include "Model/BLFrameworkV3/Essentials/Random.h"

#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/BLFrameworkV3/Core/SerializeUtil.h"

namespace Saltwake::BL {

Json Random::Serialize() {
    // The type is left out because a rebuilt stream reads it from its description.
    return SerializeUtil::SetArgs({{"seed", _seed}});
}

Ref<RandomDescription> RandomDataSource::Factory(const RawNode& partialNode) {
    return New<RandomDescription>(partialNode);
}

IRandom* FindRandomStream(const RawNode& node, IContext& context, std::string_view key) {
    return node.HasKey(key) ? &PathUtil::GetModel<IRandom>(context, node.GetString(key)) : nullptr;
}

} // namespace Saltwake::BL
