/*
 * Checks that the game data and its presentation entries fit together. ViewKinds pairs each
 * collection with a check; ViewCheck::Run walks the table, finds the presentation entry of each
 * model and hands both to that check as a ViewedEntry. Most checks build the view description and
 * let its constructor find bad values, and some go on to test rules between members. Afterwards
 * Run goes the other way, from the presentation collections to the table, so a collection without
 * a row is reported, and looks up the texts they name.
 */
#include "Base/Color.h"
#include "Base/Strings.h"
#include "Checker/DataCheck.h"
#include "Checker/Rules.h"
#include "Shell/Game/ViewDescriptions/ComicsViewDescription.h"
#include "Shell/Game/ViewDescriptions/IAShopOfferViewDescription.h"
#include "Shell/Game/ViewDescriptions/MapPointViewDescription.h"
#include "Shell/Game/ViewDescriptions/SimpleResourceViewDescription.h"
#include "Shell/Game/ViewDescriptions/TriggerViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/ViewDescriptions/DestructibleObjectViewDescription.h"
#include "World/Game.World/ViewDescriptions/DropItemViewDescription.h"
#include "World/Game.World/ViewDescriptions/EffectViewDescription.h"
#include "World/Game.World/ViewDescriptions/EnemyViewDescription.h"
#include "World/Game.World/ViewDescriptions/EquipItemViewDescription.h"
#include "World/Game.World/ViewDescriptions/FactionViewDescription.h"
#include "World/Game.World/ViewDescriptions/JobViewDescription.h"
#include "World/Game.World/ViewDescriptions/ProjectileViewDescription.h"
#include "World/Game.World/ViewDescriptions/RecipeItemViewDescription.h"
#include "World/Game.World/ViewDescriptions/RecipeViewDescription.h"
#include "World/Game.World/ViewDescriptions/ShipBuildingViewDescription.h"
#include "World/Game.World/ViewDescriptions/ShipUpgradeViewDescription.h"
#include "World/Game.World/ViewDescriptions/SurfaceViewDescription.h"
#include "World/Game.World/ViewDescriptions/WorkbenchViewDescription.h"
#include "World/Game.WorldEncounter/Rooms/RoomViewDescription.h"

#include <algorithm>
#include <span>

namespace Saltwake::Checker {
namespace {

using namespace Game;
using namespace World;

/// An entry of the game data together with its presentation entry.
struct ViewedEntry {
    void Require(bool condition, std::string_view problem) const { Data.Require(condition, Where, problem); }

    // Takes bare keys and puts the collection in front: "a" in "heroes" is looked up as
    // "heroes.a".
    void RequireKeys(const std::vector<std::string>& keys, const std::string& collection) const {
        for (const std::string& key : keys) Data.RequirePath(Where, collection + "." + key, collection);
    }

    // A reference: an entry is made for one call of a check and must not be kept beyond it.
    const DataCheck& Data;
    std::string Where;
    RawNode Model;
    // Comes from the merged views, so it includes what the entry inherits.
    RawNode View;
};

/// Builds the view description as the game would, which fails on a value of the wrong kind.
template <class TView>
Ref<TView> Read(const ViewedEntry& entry) {
    return New<TView>(entry.View);
}

// Building the description is the whole check, so the result is dropped. The signature is the one
// that ViewKind::Check asks for.
template <class TView>
void CheckReadable(const ViewedEntry& entry) {
    Read<TView>(entry);
}

void CheckQuestView(const ViewedEntry& entry) {
    const auto view = Read<TriggerViewDescription>(entry);
    entry.Require(view->Type != QuestType::None, "the quest windows cannot show the type \"None\"");
    entry.Require(view->Type != QuestType::Reputation || !view->FactionPath.empty(),
                  "needs a \"factionPath\"");
    // Both members hold paths parted by commas, with blanks allowed around each. They are written
    // in full, collection included, unlike the bare keys that RequireKeys takes.
    for (const std::string_view key : {"locationPaths", "deliveryPath"}) {
        if (entry.View.GetString(key).empty()) continue;
        for (const std::string& path : Strings::Split(entry.View.GetString(key), ','))
            entry.Data.RequirePath(entry.Where, std::string(Strings::Trim(path)), "map-points");
    }
}

void CheckMapPointView(const ViewedEntry& entry) {
    entry.RequireKeys(Read<MapPointViewDescription>(entry)->Comics, "comics");
    // The names serve twice: as the member of the view, and as the collection in which the keys of
    // that member must exist.
    for (const std::string levels : {"locations", "encounters"}) {
        for (const RawNode& level : entry.View.GetNode(levels).GetSortedCollection()) {
            entry.RequireKeys({level.Key()}, levels);
            for (const RawNode& forecast : level.GetNode("difficulty").GetSortedCollection()) {
                entry.RequireKeys(forecast.GetStringArray("enemies"), "enemies");
                entry.RequireKeys(forecast.GetStringArray("items"), "items");
            }
        }
    }
}

void CheckOfferView(const ViewedEntry& entry) {
    const auto view = Read<IAShopOfferViewDescription>(entry);
    // Orders and categories are matched by position, as are the offsets and the heroes below.
    entry.Require(view->Orders.size() == view->Categories.size(),
                  "needs one of \"orders\" for each category");
    entry.Require(view->Categories.empty() || view->CardType != CardType::None, "is listed, but has no card");
    // Compares two yes-or-no answers, so it reports a gacha without the card "Big" as well as a
    // "Big" card on any other offer.
    entry.Require((view->CardType == CardType::Big) == (entry.Model.GetString("type") == "gacha"),
                  "the card \"Big\" is for a gacha, and the only one for it");
    entry.Require(view->HeroesOffsets.size() == view->Heroes.size(),
                  "needs one of \"offsets\" for each hero");
    entry.RequireKeys(view->Heroes, "heroes");
    // The colours are all or nothing: without a back colour none is looked at, and with one all
    // four must parse.
    if (view->BackColor.empty()) return;
    for (const std::string& color :
         {view->BackColor, view->BackCloudColor, view->CloudColor, view->ShineColor})
        entry.Require(Color::TryParse(color).has_value(), fmt::format("\"{}\" is no colour", color));
}

void CheckProjectileView(const ViewedEntry& entry) {
    entry.Require(!Read<ProjectileViewDescription>(entry)->Prefab.empty(), "needs a \"prefab\" to fly");
}

void CheckRoomView(const ViewedEntry& entry) {
    const auto view = Read<WorldEncounter::RoomViewDescription>(entry);
    entry.Require(!view->Prefab.empty(), "needs a \"prefab\" to be built");
    const RawNode doors = entry.Model.GetNode("doors");
    // Goes by the sides of the model: a side with two doors needs exactly two names in the view. A
    // side that the view does not list gives a null pointer, which is tested before the size is
    // read.
    for (const std::string& side : doors.GetSortedKeys()) {
        const std::vector<std::string>* names = view->Doors.Find(side);
        entry.Require(names && names->size() == doors.GetNode(side).ToList().size(),
                      fmt::format("names no door object for each door on the side \"{}\"", side));
    }
}

void CheckEnemyView(const ViewedEntry& entry) {
    // Does not go through Read, because this description also needs the collection of enemy
    // skills.
    New<EnemyViewDescription>(entry.View, entry.Data.Root().GetNode("enemy-skills"));
}

void CheckItemView(const ViewedEntry& entry) {
    // Each type has its own description; any type not named here is read as a plain inventory
    // item.
    const std::string type = entry.Model.GetString("type");
    if (type == "Equip") Read<EquipItemViewDescription>(entry);
    else if (type == "Use") Read<UseItemViewDescription>(entry);
    else if (type == "Recipe") Read<RecipeItemViewDescription>(entry);
    else Read<InventoryItemViewDescription>(entry);
}

bool IsEmpty(const DataCheck&, const RawNode& model) {
    return model.GetBool("empty");
}

// An item counts as enemy gear when some enemy has it as the "default" of a slot, written as a
// full path such as "items.claw". This goes through all enemies, but is asked only for items
// without a view.
bool IsEnemyGear(const DataCheck& data, const RawNode& item) {
    for (const RawNode& enemy : data.Entries("enemies")) {
        for (const RawNode& slot : enemy.GetNode("slots").GetSortedCollection()) {
            if (slot.GetString("default") == "items." + item.Key()) return true;
        }
    }
    return false;
}

/// Its presentation entry is what makes an effect visible.
bool AnyEffect(const DataCheck&, const RawNode&) {
    // No effect has to be visible, so none is reported as missing; an entry that does exist is
    // still checked.
    return true;
}

/// The entries that have a view description, and the check of each. A `*` stands for every key, and leads to
/// a collection inside those entries.
struct ViewKind {
    // The collection's name, or a longer path such as "game-shops.*.offers" for entries inside
    // entries.
    std::string_view Path;
    // Called only for a model that has a presentation entry.
    void (*Check)(const ViewedEntry&);
    /// Picks the entries that the player never sees, which need no presentation.
    bool (*MayLackView)(const DataCheck&, const RawNode& model) = nullptr;
};

// A row without a third value makes presentation compulsory. The part before the first dot also
// marks the collection as known, so a new presentation collection needs a row here.
constexpr ViewKind ViewKinds[] = {
    {"comics", CheckReadable<ComicsViewDescription>},
    {"destructibles", CheckReadable<DestructibleObjectViewDescription>, IsEmpty},
    {"drop", CheckReadable<DropItemViewDescription>, IsEmpty},
    {"effects", CheckReadable<EffectViewDescription>, AnyEffect},
    {"enemies", CheckEnemyView, IsEmpty},
    {"factions", CheckReadable<FactionViewDescription>},
    {"game-shops.*.offers", CheckOfferView},
    {"heroes", CheckReadable<CharacterViewDescription>},
    {"items", CheckItemView, IsEnemyGear},
    {"jobs", CheckReadable<JobViewDescription>},
    {"map-points", CheckMapPointView},
    {"projectiles", CheckProjectileView},
    {"rooms", CheckRoomView},
    {"ship-buildings", CheckReadable<ShipBuildingViewDescription>},
    {"ship-buildings.*.recipes", CheckReadable<RecipeViewDescription>},
    {"ship-upgrades", CheckReadable<ShipUpgradeViewDescription>},
    {"simple-resources", CheckReadable<SimpleResourceViewDescription>},
    {"surfaces", CheckReadable<SurfaceViewDescription>},
    {"triggers", CheckQuestView},
    {"triggers.*.triggers", CheckQuestView},
    {"workbenches", CheckReadable<WorkbenchViewDescription>},
    {"workbenches.*.recipes", CheckReadable<RecipeViewDescription>},
};

// Walks the table and the data against each other; _check takes the texts, _data the entries and
// conditions.
class ViewCheck {
public:
    explicit ViewCheck(ContentCheck& check) : _check(check), _data(check) {}

    void Run() {
        for (const ViewKind& kind : ViewKinds) {
            const std::vector<std::string> keys = Strings::Split(kind.Path, '.');
            // The presentation of a collection lies beside it in the root, under the same name
            // with the prefix in front.
            const std::string name = std::string(ViewBag::PresentationPrefix) + keys[0];
            CheckCollection(kind, keys, _data.Root().GetNode(keys[0]), _data.Root().GetNode(name),
                            "_Data: " + name);
        }
        // Starts from the data instead of the table, which is how a presentation collection
        // without a row comes to light.
        for (const auto& [name, views] : _data.Root().ToDictionary()) {
            if (!name.starts_with(ViewBag::PresentationPrefix)) continue;
            _data.Require(IsListed(name.substr(ViewBag::PresentationPrefix.size())), "_Data: " + name,
                          "has no row among the checker's view kinds");
            CheckTexts(views, "_Data: " + name, false);
        }
    }

private:
    static bool IsListed(std::string_view collection) {
        return std::ranges::any_of(ViewKinds, [&](const ViewKind& kind) {
            // For "ship-buildings.*.recipes" this compares "ship-buildings"; a path without a dot
            // is compared whole.
            return kind.Path.substr(0, kind.Path.find('.')) == collection;
        });
    }

    /// `keys` is the kind's path from these two collections on.
    void CheckCollection(const ViewKind& kind, std::span<const std::string> keys, const RawNode& models,
                         const RawNode& views, const std::string& where) {
        // The merged entries serve the checks, while the raw `views` are still needed for the
        // nested collections and for CheckInheritance.
        const std::vector<RawNode> mergedViews = GameData::EntriesOf(views);
        for (const RawNode& model : GameData::EntriesOf(models)) {
            const std::string place = where + "." + model.Key();
            // For "game-shops.*.offers" there are three keys: the call steps into "offers" of each
            // shop and drops the first two, so the next round has one key left and runs the check.
            if (keys.size() > 1) {
                // As in the view bag, what lies inside an entry is not inherited.
                CheckCollection(kind, keys.subspan(2), model.GetNode(keys[2]),
                                views.GetNode(model.Key()).GetNode(keys[2]), place + "." + keys[2]);
                continue;
            }
            const auto view = std::ranges::find(mergedViews, model.Key(), &RawNode::Key);
            // A missing view is a fault unless the row has a test for it and that test lets the
            // model off. A view that exists is checked in any case, each in an attempt of its own.
            if (view == mergedViews.end())
                _data.Require(kind.MayLackView && kind.MayLackView(_data, model), place, "is missing");
            else _check.Attempt(place, [&] { kind.Check({_data, place, model, *view}); });
        }
        CheckInheritance(models, views, where);
    }

    /// A presentation entry without a model is there to be inherited from, or is a slip of the pen.
    void CheckInheritance(const RawNode& models, const RawNode& views, const std::string& where) {
        // Every entry that another one names under "::"; filled completely before the last loop,
        // which needs all of them.
        std::set<std::string> parents;
        for (const RawNode& view : views.GetSortedCollection()) {
            const std::optional<std::string> parent = view.GetOptionalString("::");
            if (!parent) continue;
            parents.insert(*parent);
            // The parent is sought in the same collection only.
            _data.Require(views.HasKey(*parent), where + "." + view.Key(),
                          fmt::format("inherits from \"{}\", which is missing", *parent));
        }
        // An entry passes if it has a model or if another inherits from it; being both is allowed.
        for (const std::string& key : views.GetSortedKeys())
            _data.Require(models.HasKey(key) || parents.contains(key), where + "." + key, "presents nothing");
    }

    /// A member whose name ends in "Id" or "Ids" holds the keys of texts.
    void CheckTexts(const Json& value, const std::string& where, bool holdsTextIds) {
        // The flag is set anew for each member of an object and handed on unchanged through an
        // array: in "hintIds": ["a", "b"] both strings must be texts, while an object inside that
        // array starts over with its own member names. An empty string means no text and is
        // skipped.
        if (value.IsObject()) {
            for (const auto& [key, member] : value.AsObject())
                CheckTexts(member, where + "." + key, key.ends_with("Id") || key.ends_with("Ids"));
        } else if (value.IsArray()) {
            for (const Json& element : value.AsArray()) CheckTexts(element, where, holdsTextIds);
        } else if (holdsTextIds && value.IsString() && !value.AsString().empty()) {
            _check.RequireText(where, value.AsString());
        }
    }

    ContentCheck& _check;
    DataCheck _data;
};

} // namespace

void CheckViews(ContentCheck& check) {
    ViewCheck(check).Run();
}

} // namespace Saltwake::Checker
