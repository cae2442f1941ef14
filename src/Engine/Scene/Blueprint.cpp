/*
 * Expands a file's JSON into a tree of blueprint nodes, with the templates it uses laid in beneath
 * its own settings. For each node, Apply lays down the used template first and then the node's
 * other keys in turn, which may set properties and components, add children or change ones already
 * there. Parameters are put into the JSON before it is applied. Expansion keeps a stack of
 * documents, by which "#Fragment" finds its file, and a path of keys; both also tell where an
 * error was met.
 */
#include "Engine/Scene/Blueprint.h"

#include "Base/Strings.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Fields.h"

#include <algorithm>
#include <span>

namespace Saltwake::Engine {
namespace {

// Templates that use each other in a circle are found by depth alone: the file itself is the first
// source, so 24 nested uses pass and the next one throws.
constexpr size_t MaxUseDepth = 24;
constexpr int64_t MaxCopies = 10'000;
// These are kept as raw JSON on the node. A key in neither list and without a '+' or '/' in front,
// other than "name", is taken for a component.
constexpr std::string_view PropertyKeys[] = {"active", "layer", "position", "rotation", "scale"};
/// Keys that are dealt with before the others, or not at all.
constexpr std::string_view DirectiveKeys[] = {"use", "with", "define", "parameters", "note"};

bool IsAmong(std::span<const std::string_view> keys, std::string_view key) {
    return std::ranges::find(keys, key) != keys.end();
}

// Cuts at the first '#', as "Image#2" to "Image"; a key without one comes back whole. The tag lets
// a node hold several components of one type.
std::string WithoutTag(std::string_view key) {
    return std::string(key.substr(0, key.find('#')));
}

/// Objects merge member by member; anything else replaces what was there.
void Merge(Json& target, const Json& overrides) {
    // Arrays are replaced whole, and a null inside an object is stored as null rather than
    // removing the member.
    if (!target.IsObject() || !overrides.IsObject()) {
        target = overrides;
        return;
    }
    for (const auto& [key, value] : overrides.AsObject()) Merge(target.EditObject()[key], value);
}

std::string Interpolate(std::string text, const JsonObject& arguments) {
    if (text.find("${") == text.npos) return text;
    // Arguments go in one after another, so a value that itself contains "${other}" is filled in
    // too when that argument comes later. Unknown names stay as they are written.
    for (const auto& [name, value] : arguments) {
        text =
            Strings::Replace(text, "${" + name + "}", value.IsString() ? value.AsString() : value.ToText());
    }
    return text;
}

/// "$name" becomes the argument, of whatever kind; "${name}" puts it into a text or a key.
Json Substitute(const Json& json, const JsonObject& arguments) {
    if (json.IsString()) {
        const std::string_view text = json.AsString();
        // Only a text that is nothing but "$name" takes the argument with its kind, so a number
        // stays a number. "${name}" finds no argument called "{name}" here and falls through to
        // Interpolate.
        const Json* whole = text.starts_with('$') ? arguments.Find(text.substr(1)) : nullptr;
        return whole ? *whole : Json(Interpolate(json.AsString(), arguments));
    }
    if (json.IsArray()) {
        JsonArray entries;
        for (const Json& entry : json.AsArray()) entries.push_back(Substitute(entry, arguments));
        return entries;
    }
    if (!json.IsObject()) return json;
    JsonObject members;
    for (const auto& [key, value] : json.AsObject()) {
        // Fragments are read from the untouched document when they are used, and get their own
        // arguments then; the parameters around them do not reach in.
        if (key != "define") members.Set(Interpolate(key, arguments), Substitute(value, arguments));
    }
    return members;
}

/// Spells out `"Text": "Hello"` as an object, so that it merges with what overrides it.
Json Longhand(const ComponentType& type, const Json& settings) {
    // An object always counts as the full form, so a first field that takes an object cannot be
    // shortened.
    if (settings.IsObject()) return settings;
    // Made only to be asked for its fields; the first one it declares receives the bare value.
    const Ref<Component> sample = type.Create();
    const std::vector<Field> fields = ListFields([&](Fields& declared) { sample->Describe(declared); });
    if (fields.empty()) throw ContentError(NameOf(type) + " has no fields; write {}");
    return JsonObject{{std::string(fields.front().Name), settings}};
}

void MarkUsed(Blueprint& node, int levels) {
    // Zero means not counted yet. An inner use finishes first, so its nodes keep their distance
    // from it when an outer use counts again.
    if (node.LevelsBelowUse == 0) node.LevelsBelowUse = levels;
    for (Blueprint& child : node.Children) MarkUsed(child, levels + 1);
}

/// A child in its parent's list.
struct Place {
    // The list and index, rather than the node alone, let the caller erase the child. They hold
    // until that list changes.
    std::vector<Blueprint>* Siblings;
    size_t Index;

    Blueprint& Node() const { return (*Siblings)[Index]; }
};

/// The nearest descendant with the key, or only a child; two equally near are an error.
Place Locate(Blueprint& start, const std::string& key, bool childrenOnly) {
    // Searches one level at a time, and finishes a level before judging it, so that two matches at
    // equal depth are noticed. The start itself never matches.
    std::vector<Blueprint*> level{&start};
    while (!level.empty()) {
        std::vector<Blueprint*> next;
        std::vector<Place> matches;
        for (Blueprint* parent : level) {
            for (size_t i = 0; i < parent->Children.size(); ++i) {
                if (parent->Children[i].Key == key) matches.push_back({&parent->Children, i});
                if (!childrenOnly) next.push_back(&parent->Children[i]);
            }
        }
        if (matches.size() == 1) return matches.front();
        if (matches.size() > 1)
            throw ContentError(fmt::format("several nodes are named \"{}\"; give a path", key));
        level = std::move(next);
    }
    throw ContentError(fmt::format("there is no node \"{}\" below it (\"+{}\" would add one)", key, key));
}

Place LocatePath(Blueprint& start, std::string_view path) {
    std::optional<Place> place;
    for (const std::string& key : Strings::Split(path, '/')) {
        // The first key may lie at any depth, each later one must be a direct child: "Panel/Title"
        // finds the nearest Panel, then the Title right under it.
        place = Locate(place ? place->Node() : start, key, place.has_value());
    }
    return *place;
}

/// Lays a file's JSON, and all that it uses, over a blueprint.
class Expansion {
public:
    explicit Expansion(UsedDocuments& used) : _used(used) {}

    Blueprint Expand(const AssetFile& file) {
        const std::string name = file.Address.substr(file.Address.rfind('/') + 1);
        Blueprint root{name, name};
        _sources.push_back({file.Address, file.ReadJson()});
        _path.push_back(name);
        try {
            // Applies a copy, because Use pushes onto the sources and may move them in memory
            // while this JSON is still being read.
            ApplyWithArguments(root, Json(_sources.back().Document), Json());
        } catch (const std::exception& error) {
            // Both stacks still stand where the fault was met.
            const std::string& source = _sources.back().Address;
            throw ContentError(fmt::format("{}: {}: {}{}", file.Name(), Strings::Join(_path, "/"),
                                           error.what(),
                                           source == file.Address ? "" : " (in \"" + source + "\")"));
        }
        return root;
    }

private:
    struct Source {
        std::string Address;
        Json Document;
    };

    void ApplyWithArguments(Blueprint& node, const Json& json, const Json& given) {
        // The declared defaults come first and the given values replace them. A name that was not
        // declared is an error, which catches misspellings.
        JsonObject arguments = json.Find("parameters") ? json["parameters"].AsObject() : JsonObject{};
        for (const auto& [name, value] : given.IsNull() ? JsonObject{} : given.AsObject()) {
            if (!arguments.Contains(name)) {
                throw ContentError(fmt::format("unknown parameter \"{}\" (it has: {})", name,
                                               Strings::Join(arguments.Keys(), ", ")));
            }
            arguments.Set(name, value);
        }
        // With no parameters the JSON is applied as it stands, and a "$" in a text has no special
        // meaning.
        Apply(node, arguments.empty() ? json : Substitute(json, arguments));
    }

    void Apply(Blueprint& node, const Json& json) {
        // Before all other keys, wherever it stands in the object, so that what the node says
        // itself wins over the template.
        if (!json["use"].IsNull()) Use(node, json["use"].AsString(), json["with"]);
        else if (json.Find("with") && !json.Find("use"))
            throw ContentError("\"with\" needs a \"use\" beside it");

        // Taken in the object's order: a "/" key finds only children that the template or an
        // earlier "+" key has put there.
        for (const auto& [key, value] : json.AsObject()) {
            if (key.starts_with('+')) AddChildren(node, key.substr(1), value);
            else if (key.starts_with('/')) OverrideChild(node, key.substr(1), value);
            else if (key == "name") Rename(node, value);
            else if (IsAmong(PropertyKeys, key)) SetProperty(node, key, value);
            else if (!IsAmong(DirectiveKeys, key)) SetComponent(node, key, value);
        }
    }

    /// `reference` is "Address", "Address#Fragment" or, within one file, "#Fragment".
    void Use(Blueprint& node, const std::string& reference, const Json& arguments) {
        if (_sources.size() > MaxUseDepth) throw ContentError(fmt::format("\"{}\" uses itself", reference));
        const std::string address = WithoutTag(reference);
        // A copy, so that the pointer into its document stays good while the stack grows. With no
        // address it is the document being applied, so a template's "#Fragment" means one of its
        // own file.
        const Source source = address.empty() ? _sources.back() : Source{address, DocumentAt(address)};
        const Json* json = &source.Document;
        if (address != reference) json = source.Document["define"].Find(reference.substr(address.size() + 1));
        if (!json) throw ContentError(fmt::format("\"{}\" is not defined", reference));

        // Only children that this use adds are marked, not those the node had already.
        const size_t ownChildren = node.Children.size();
        _sources.push_back(source);
        ApplyWithArguments(node, *json, arguments);
        _sources.pop_back();
        for (size_t i = ownChildren; i < node.Children.size(); ++i) MarkUsed(node.Children[i], 1);
    }

    const Json& DocumentAt(const std::string& address) {
        if (const auto known = _used.find(address); known != _used.end()) return known->second;
        const auto file = Assets::FindFile(address);
        if (!file) throw ContentError(fmt::format("there is no template \"{}\" to use", address));
        // The map belongs to the caller, so a document read once serves later blueprints as well.
        // The file is read before the entry is made, so a failed read leaves none behind.
        return _used[address] = file->ReadJson();
    }

    static void Rename(Blueprint& node, const Json& name) {
        if (name.IsNull()) return;
        node.Key = node.Name = name.AsString();
        // Whoever names a node means references to find it.
        node.LevelsBelowUse = 0;
    }

    static void SetProperty(Blueprint& node, const std::string& key, const Json& value) {
        // Null takes back what a template set.
        if (value.IsNull()) node.Properties.Remove(key);
        else node.Properties.Set(key, value);
    }

    static void SetComponent(Blueprint& node, const std::string& key, const Json& settings) {
        const ComponentType* type = FindComponentType(WithoutTag(key));
        if (!type) throw ContentError(fmt::format("unknown component \"{}\"", key));
        // Found by the full key with its tag, while the type comes from the key without it:
        // "Image#1" and "Image#2" are separate entries.
        const auto entry = std::ranges::find(node.Components, key, &Blueprint::ComponentEntry::Key);
        if (entry == node.Components.end()) {
            if (!settings.IsNull()) node.Components.push_back({key, type, Longhand(*type, settings)});
        } else if (settings.IsNull()) {
            // Null removes a component that a template brought; where there is none, it does
            // nothing.
            node.Components.erase(entry);
        } else {
            Merge(entry->Settings, Longhand(*type, settings));
        }
    }

    void OverrideChild(Blueprint& node, const std::string& path, const Json& json) {
        const Place place = LocatePath(node, path);
        // Only after the search, so that a child not found is reported at the node whose JSON
        // names it. The pops are plain calls that an exception skips, which leaves the path
        // standing for Expand's message.
        _path.push_back(path);
        if (json.IsNull())
            place.Siblings->erase(place.Siblings->begin() + static_cast<ptrdiff_t>(place.Index));
        else Apply(place.Node(), json);
        _path.pop_back();
    }

    void AddChildren(Blueprint& node, const std::string& path, const Json& json) {
        if (json.IsNull()) return;
        const size_t slash = path.rfind('/');
        Blueprint& parent = slash == path.npos ? node : LocatePath(node, path.substr(0, slash)).Node();
        // Without a slash, npos + 1 wraps to 0 and the whole path is the key. "+Panel/Title" adds
        // Title under the nearest Panel.
        const std::string key = path.substr(slash + 1);
        _path.push_back(path);
        if (std::ranges::find(parent.Children, key, &Blueprint::Key) != parent.Children.end()) {
            throw ContentError(fmt::format("it is there already (\"/{}\" would change it)", path));
        }
        if (json.Find("copies")) AddCopies(parent, key, json);
        else AddChild(parent, key, json);
        _path.pop_back();
    }

    Blueprint& AddChild(Blueprint& parent, const std::string& key, const Json& json) {
        // The reference holds until the parent gets another child, so callers must be done with it
        // by then.
        Blueprint& child = parent.Children.emplace_back(Blueprint{key, WithoutTag(key)});
        Apply(child, json);
        // The name of a used template's root is not the name of what uses it.
        if (!json.Find("name")) std::tie(child.Key, child.Name) = std::pair(key, WithoutTag(key));
        return child;
    }

    void AddCopies(Blueprint& parent, const std::string& key, const Json& json) {
        Json shared = json;
        shared.EditObject().Remove("copies");
        int index = 0;
        for (const Json& entry : ListCopies(json["copies"])) {
            // Both count the copies, from 0 and from 1: the key "Slot${number}" with three copies
            // gives Slot1, Slot2 and Slot3.
            const JsonObject counters{{"index", index}, {"number", index + 1}};
            ++index;
            Json common = Substitute(shared, counters);
            // A bare array is short for the copy's position.
            Json own = entry.IsArray() ? Json(JsonObject{{"position", entry}}) : Substitute(entry, counters);
            // These choose what is used, so they cannot wait to be laid over it.
            for (const char* directive : {"use", "with"}) {
                if (!own.Find(directive)) continue;
                // A "use" replaces the shared one, while "with" merges, so a copy can change a
                // single argument and keep the others.
                Merge(common.EditObject()[directive], own[directive]);
                // Left in, Apply would lay the template over the finished child again, or refuse a
                // "with" that stands alone.
                own.EditObject().Remove(directive);
            }
            // The copy's own settings go on last, so they win over the shared ones and can reach
            // nodes that the template made.
            Apply(AddChild(parent, Interpolate(key, counters), common), own);
        }
    }

    static JsonArray ListCopies(const Json& copies) {
        // A number stands for that many copies with nothing of their own, and 0 for none. The
        // range is checked before the cast, which would turn a negative count into a huge one.
        if (!copies.IsInteger()) return copies.AsArray();
        if (copies.AsInteger() < 0 || copies.AsInteger() > MaxCopies) {
            throw ContentError(fmt::format("\"copies\" must be from 0 to {}", MaxCopies));
        }
        return JsonArray(static_cast<size_t>(copies.AsInteger()), JsonObject{});
    }

    UsedDocuments& _used;
    // From the file being expanded to the template now applied; the last is the one that errors
    // name.
    std::vector<Source> _sources;
    std::vector<std::string> _path;
};

} // namespace

// Each call starts with empty stacks; only the used documents carry over from one to the next.
Blueprint ReadBlueprint(const AssetFile& file, UsedDocuments& used) {
    return Expansion(used).Expand(file);
}

} // namespace Saltwake::Engine
