#pragma once

#include "Model/BLFrameworkV3/Core/DescriptionBase.h"
#include "Model/Game.Models/Effects/EffectType.h"
#include "Model/Game.Models/Library.h"

#include <span>

namespace Saltwake::Models {

/// A row of a factory's table: how to build the description and the model of one effect type.
template <class TModel, class TCategories, class TDescription>
struct KindRow {
    EffectType Type;
    Ref<TDescription> (*Describe)(const RawNode& node, IContext& context);
    Ref<TModel> (*Create)(const RawNode& initNode, TCategories& categories, TDescription& description,
                          IContext& context);

    template <class TKind, class TKindDescription = typename TKind::DescriptionType>
    static constexpr KindRow Of(EffectType type) {
        return {type,
                [](const RawNode& node, IContext& context) -> Ref<TDescription> {
                    return New<TKindDescription>(node, context);
                },
                [](const RawNode& initNode, TCategories& categories, TDescription& description,
                   IContext& context) -> Ref<TModel> {
                    return New<TKind>(initNode, categories, CastTo<TKindDescription>(description), context);
                }};
    }

    static const KindRow& Find(std::span<const KindRow> table, std::optional<EffectType> type) {
        for (const KindRow& row : table) {
            if (row.Type == type) return row;
        }
        throw Error("unknown description.Type");
    }
};

} // namespace Saltwake::Models
