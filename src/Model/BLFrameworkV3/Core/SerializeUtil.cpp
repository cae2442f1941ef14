#include "Model/BLFrameworkV3/Core/SerializeUtil.h"

#include "Model/BLFrameworkV3/Core/CollectionBase.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/BLFrameworkV3/Core/ReferentialModelBase.h"

namespace Saltwake::BL::SerializeUtil {

Json Dict(Json from) {
    if (from.IsNull()) return JsonObject();
    if (!from.IsObject()) throw InvalidCastError("Expected a JSON object");
    return from;
}

Json DictArray(Json from) {
    if (from.IsNull()) return JsonArray();
    if (!from.IsArray()) throw InvalidCastError("Expected a JSON array");
    return from;
}

void SetArg(Json& dict, std::string_view name, Json value) {
    if (!value.IsNull()) dict.EditObject().Set(name, std::move(value));
}

Json SetArgs(Args args) {
    return SetArgs(Json(), args);
}

Json SetArgs(Json dict, Args args) {
    dict = Dict(std::move(dict));
    for (const auto& [name, value] : args) SetArg(dict, name, value);
    return dict;
}

Json AppendArgs(Json dictArray, Args args) {
    JsonObject element;
    for (const auto& [name, value] : args) element.Add(name, value);
    dictArray = DictArray(std::move(dictArray));
    dictArray.EditArray().push_back(std::move(element));
    return dictArray;
}

void Detail::AppendState(Json& list, IModel& model) {
    list.EditArray().push_back(model.Serialize());
}

void Detail::AppendKey(Json& list, IModel& model) {
    list.EditArray().push_back(model.Key());
}

void Detail::AppendKeyLink(Json& list, IModel& model) {
    list.EditArray().push_back(CastTo<IReferentialModel>(model).GetDescriptionBase().Key());
    list.EditArray().push_back(model.Key());
}

void Detail::AppendPathLink(Json& list, IModel& model) {
    list.EditArray().push_back(model.GetPath(true));
    list.EditArray().push_back(model.Key());
}

} // namespace Saltwake::BL::SerializeUtil

namespace Saltwake::BL::DeserializeUtil {

SequenceSource Detail::ResolveKeyLinks(const RawNode& node, std::string_view rootCollectionKey,
                                       IContext& context) {
    std::vector<std::string> links = node.ToStringArray();
    ICollection& root = context.GetChild<ICollection>(rootCollectionKey);
    const size_t count = links.size() / 2;
    return {count, [&root, links = std::move(links)](size_t index) -> Object& {
                return CastTo<ICollection>(root.Item(links[2 * index])).Item(links[2 * index + 1]);
            }};
}

SequenceSource Detail::ResolvePathLinks(const RawNode& node, IContext& context) {
    std::vector<std::string> links = node.ToStringArray();
    const size_t count = links.size() / 2;
    return {count,
            [&context, links = std::move(links),
             holders = OrderedMap<std::string, Ref<ICollection>>()](size_t index) mutable -> Object& {
                // Each walk resolves each path once, anew: the holder may have been replaced meanwhile.
                if (index == 0) holders = {};
                const std::string& path = links[2 * index];
                if (!holders.Contains(path))
                    holders.Add(path, &PathUtil::GetModel<ICollection>(context, path));
                return holders.At(path)->Item(links[2 * index + 1]);
            }};
}

} // namespace Saltwake::BL::DeserializeUtil
