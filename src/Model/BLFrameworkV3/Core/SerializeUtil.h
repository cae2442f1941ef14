#pragma once

#include "Model/BLFrameworkV3/Core/Sequence.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

/// Builds saved states and command arguments.
namespace Saltwake::BL::SerializeUtil {

using Args = std::initializer_list<std::pair<std::string_view, Json>>;

/// `from` when it is an object, a new object when it is null; anything else throws.
Json Dict(Json from = {});
/// The same for an array.
Json DictArray(Json from = {});

/// A list of texts or numbers.
template <class T>
Json List(const std::vector<T>& values) {
    return JsonArray(values.begin(), values.end());
}

/// Sets a member unless its value is null. An existing member keeps its place.
void SetArg(Json& dict, std::string_view name, Json value);
/// A new object of the members that are not null, in the order given.
Json SetArgs(Args args);
/// Adds to `Dict(dict)`, which is usually the state that a base class wrote.
Json SetArgs(Json dict, Args args);
/// Appends one object to `DictArray(dictArray)`, null members included.
Json AppendArgs(Json dictArray, Args args);

namespace Detail {

void AppendState(Json& list, IModel& model);
void AppendKey(Json& list, IModel& model);
void AppendKeyLink(Json& list, IModel& model);
void AppendPathLink(Json& list, IModel& model);

template <class TModels>
Json MakeList(const TModels& models, void (*append)(Json&, IModel&)) {
    Json list = DictArray();
    for (auto&& model : models) {
        if constexpr (requires { *model; }) append(list, *model);
        else append(list, model);
    }
    return list;
}

} // namespace Detail

// Each of these takes a range of models, or of any kind of pointer to them.

/// Each model's saved state, null ones included.
template <class TModels>
Json SerializeArray(const TModels& models) {
    return Detail::MakeList(models, &Detail::AppendState);
}

template <class TModels>
Json GetKeys(const TModels& models) {
    return Detail::MakeList(models, &Detail::AppendKey);
}

/// A flat list of (description key, model key), for instances within one top-level collection.
template <class TModels>
Json GetKeyLinks(const TModels& models) {
    return Detail::MakeList(models, &Detail::AppendKeyLink);
}

/// A flat list of (path of the holding collection, model key), for instances anywhere.
template <class TModels>
Json GetPathLinks(const TModels& models) {
    return Detail::MakeList(models, &Detail::AppendPathLink);
}

} // namespace Saltwake::BL::SerializeUtil

/// Turns saved links back into models, each built as the walk reaches it. A missing node holds no links.
namespace Saltwake::BL::DeserializeUtil {

namespace Detail {

SequenceSource ResolveKeyLinks(const RawNode& node, std::string_view rootCollectionKey, IContext& context);
SequenceSource ResolvePathLinks(const RawNode& node, IContext& context);

} // namespace Detail

template <class T>
Sequence<T> GetModelsByKeyLinks(const RawNode& node, std::string_view rootCollectionKey, IContext& context) {
    return Sequence<T>(Detail::ResolveKeyLinks(node, rootCollectionKey, context));
}

template <class T>
Sequence<T> GetModelsByPathLinks(const RawNode& node, IContext& context) {
    return Sequence<T>(Detail::ResolvePathLinks(node, context));
}

} // namespace Saltwake::BL::DeserializeUtil
