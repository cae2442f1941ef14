#pragma once

#include "Model/BLFrameworkV3/Library.h"

#include <algorithm>
#include <span>
#include <string>

namespace Saltwake::BL {

/// One row of the table by which a collection whose members come in several classes builds them: the value
/// that picks the row (the "type" that the description reads, say), and how to make the description and the
/// model of that kind. The data source's `Factory` and the collection's then come down to a look-up:
///
///     using Kind = ModelKind<WellType, Well, WellCategories, WellDescription>;
///     constexpr Kind Kinds[] = {Kind::Of<Well, WellDescription>(WellType::Plain),
///                               Kind::Of<HotSpring, HotSpringDescription>(WellType::Hot)};
///     Kind::Find(Kinds, description.Type, "Unknown well type").Create(node, Categories(), description,
///     context);
template <class TKey, class TModel, class TCategories, class TDescription>
struct ModelKind {
    TKey Key;
    Ref<TDescription> (*Describe)(const RawNode& node, IContext& context);
    Ref<TModel> (*Create)(const RawNode& initNode, TCategories& categories, TDescription& description,
                          IContext& context);

    /// The model class `TKind`, whose constructor takes its own description class.
    template <class TKind, class TKindDescription = typename TKind::DescriptionType>
    static constexpr ModelKind Of(TKey key) {
        return {key,
                [](const RawNode& node, IContext& context) -> Ref<TDescription> {
                    return New<TKindDescription>(node, context);
                },
                [](const RawNode& initNode, TCategories& categories, TDescription& description,
                   IContext& context) -> Ref<TModel> {
                    return New<TKind>(initNode, categories, CastTo<TKindDescription>(description), context);
                }};
    }

    /// The row of `key`; an ArgumentError with the text `unknown` when the table has none.
    template <class TValue>
    static const ModelKind& Find(std::span<const ModelKind> table, const TValue& key,
                                 std::string_view unknown) {
        const auto row = std::ranges::find_if(table, [&](const ModelKind& kind) { return kind.Key == key; });
        if (row == table.end()) throw ArgumentError(std::string(unknown));
        return *row;
    }
};

} // namespace Saltwake::BL
