#include "Model/BLFrameworkV3/Core/ReferentialCollectionBase.h"

#include "Model/BLFrameworkV3/Core/SerializeUtil.h"

namespace Saltwake::BL {

ReferentialCollection::ReferentialCollection(const RawNode& initNode, IContext& context,
                                             IDataSource& dataSource)
    : ReferentialModel(initNode.Key(), initNode, dataSource, true, context), _dataSource(dataSource) {}

IModel& ReferentialCollection::GetChild(std::string_view key) {
    if (IModel* model = FindCreated(key)) return *model;
    BuildModel(key);
    return ModelBase::GetChild(key);
}

void ReferentialCollection::BuildModel(std::string_view key) {
    const bool descriptionWasBuilt = _dataSource.IsCreated(key);
    IDescription& description = _dataSource.Build(key);
    const Ref<IModel> model = CreateModel(InitNode().GetNode(key), description);
    // A constructor may have reached this very entry; the model that was added first stands.
    if (!IsCreated(key)) AddChild(model);
    // Also when the model is dropped: the nested access found the description built and left it to this one.
    if (!descriptionWasBuilt) description.Initialize();
    if (model->GetParent() == this) model->Initialize();
}

SequenceSource ReferentialCollection::SortedModels() {
    const auto keys = _dataSource.Node().GetSortedKeys();
    return {keys.size(), [self = Ref<ReferentialCollection>(this), keys](size_t index) -> Object& {
                return self->GetChild(keys[index]);
            }};
}

Json ReferentialCollection::Serialize() {
    Json state = SerializeUtil::Dict();
    for (const std::string& key : _dataSource.Node().GetSortedKeys()) {
        IModel* model = FindCreated(key);
        SerializeUtil::SetArg(state, key, model ? model->Serialize() : InitNode().GetNode(key).RawData());
    }
    return state;
}

} // namespace Saltwake::BL
