#include "Model/BLFrameworkV3/Core/InstanceReferentialCollection.h"

#include "Base/Lists.h"
#include "Base/Numbers.h"
#include "Base/Strings.h"
#include "Model/BLFrameworkV3/Core/SerializeUtil.h"

#include <algorithm>

namespace Saltwake::BL {
namespace {

constexpr std::string_view InstancesKey = "c";
constexpr std::string_view LastIdKey = "lid";

} // namespace

InstanceCollection::InstanceCollection(const RawNode& initNode, IDescription& description, IContext& context)
    : ReferentialModel(initNode, description, context), _lastId(initNode.GetInt(LastIdKey, 0)),
      _collectionNode(initNode.GetNode(InstancesKey)) {}

void InstanceCollection::OnInitialize() {
    for (const std::string& id : _collectionNode.GetSortedKeys()) {
        _lastId = std::max(_lastId, Numbers::ParseInt(id));
        _keys.push_back(id);
    }
}

bool InstanceCollection::HasKey(std::string_view id) const {
    return Contains(_keys, id);
}

std::string InstanceCollection::IncrementAndGetLastCollectionId() {
    _lastId = Numbers::WrappingAdd(_lastId, 1);
    return std::to_string(_lastId);
}

IModel& InstanceCollection::GetChild(std::string_view id) {
    if (IModel* model = FindCreated(id)) return *model;
    // Once the saved ids are listed, one that has left the list stays gone: built again from its saved state,
    // it would be in the tree but in no save, and a link to it would not load.
    if (!_collectionNode.HasKey(id) || (IsInitialized() && !HasKey(id)))
        throw KeyNotFoundError("Key " + std::string(id) + " was not present in the collection");
    return Adopt(CreateModel(_collectionNode.GetNode(id)), std::string(id));
}

IModel& InstanceCollection::AddInstance(const RawNode& modelNode) {
    std::string id = IncrementAndGetLastCollectionId();
    const Ref<IModel> model = CreateModel(modelNode);
    _keys.push_back(id);
    _sorted = false;
    ++_revision;
    return Adopt(model, std::move(id));
}

IModel& InstanceCollection::Adopt(const Ref<IModel>& model, std::string id) {
    model->SetKey(std::move(id));
    AddChild(model);
    model->Initialize();
    return *model;
}

void InstanceCollection::RemoveChild(std::string_view id) {
    // The base looks the instance up first, which builds a saved one while its id is still listed.
    ModelBase::RemoveChild(id);
    if (RemoveFirst(_keys, id)) ++_revision;
}

SequenceSource InstanceCollection::SortedModels() {
    if (!_sorted) Strings::SortKeys(_keys);
    _sorted = true;

    const auto checkUnchanged = [this, revision = _revision] {
        if (_revision != revision)
            throw InvalidOperationError("The instances of \"" + Key() + "\" were changed during a walk");
    };
    const auto at = [self = Ref<InstanceCollection>(this), checkUnchanged](size_t index) -> Object& {
        checkUnchanged();
        // A copy, because the instance's initialisation may add to the list.
        return self->GetChild(std::string(self->_keys[index]));
    };
    return {_keys.size(), at, checkUnchanged};
}

Json InstanceCollection::Serialize() {
    Json instances = SerializeUtil::Dict();
    for (const std::string& id : Snapshot(_keys)) {
        IModel* model = FindCreated(id);
        SerializeUtil::SetArg(instances, id,
                              model ? model->Serialize() : _collectionNode.GetNode(id).RawData());
    }
    return SerializeUtil::SetArgs(
        {{InstancesKey, instances.AsObject().empty() ? Json() : instances}, {LastIdKey, _lastId}});
}

} // namespace Saltwake::BL
