#include "Model/BLFrameworkV3/Core/ReferentialModelBase.h"

namespace Saltwake::BL {

ReferentialModel::ReferentialModel(const RawNode& initNode, IDescription& description, IContext& context)
    : ReferentialModel(description.Key(), initNode, description, description.Selectable(), context) {}

ReferentialModel::ReferentialModel(std::string key, const RawNode& initNode, IDescription& description,
                                   bool selectable, IContext& context)
    : ModelBase(std::move(key), initNode, context), _description(description), _selectable(selectable) {}

} // namespace Saltwake::BL
