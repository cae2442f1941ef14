#pragma once

#include "Base/OrderedMap.h"
#include "Runtime/JsonRawNode/RawNode.h"
#include "World/Game.World/Library.h"

namespace Saltwake::World {

/// A place where an item can be had.
struct ItemSource {
    std::string Name;
    /// As in the data: "quest", "shop", "building" and so on.
    std::string Type;
    /// The record's own key, by which `NameOf` names it again in another language.
    std::string Key;

    bool operator==(const ItemSource&) const = default;
};

/// The one table that tells a player where to get an item. A restart keeps it.
class WhereIsItem final {
public:
    explicit WhereIsItem(const RawNode& node);

    /// Makes the instance from the collection "where-is-it", unless there is one.
    static void Create(const RawNode& node);
    /// Null before `Create`.
    static const WhereIsItem* Instance();

    /// A shop counts only while it is the current one and sells the item. No name comes twice.
    std::vector<ItemSource> GetSources(std::string_view itemKey) const;
    /// The source's name in the language of the moment.
    static std::string NameOf(const ItemSource& source, std::string_view itemKey);
    /// The sprite of the interface's atlas that stands for the kind of source: the building's or the
    /// workbench's own icon, else one for each fixed kind, else the anchor of a place in general.
    static std::string IconOf(const ItemSource& source);

private:
    struct Where {
        std::string type;
        std::string key;
    };

    OrderedMap<std::string, std::vector<Where>> _whereIsItems;
};

} // namespace Saltwake::World
