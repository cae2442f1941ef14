/*
 * Builds one JSON object of game data in two passes. The index at "_Data/files" names the files of
 * each collection, which are merged in its sorted order, and the supplements follow in the order
 * given. The merge keeps a plain value that is already there, so this order decides which file
 * wins.
 */
#include "Model/Game.Models/Repository.h"

#include "Base/Log.h"
#include "Base/Strings.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models::Repository {

namespace {

void AddFile(JsonObject& repository, const std::string& key, const std::string& name, ReadText readText) {
    try {
        Json document = Json::Parse(readText("_Data/" + Strings::Replace(name, ".json", "")));
        // The first document of a collection is moved in whole; later ones only fill in what it
        // lacks.
        if (Json* collection = repository.Find(key)) DictMerge(*collection, document, name + " : " + key);
        else repository.Add(key, std::move(document));
    } catch (const std::exception&) {
        Log::Error("{}", name);
        throw;
    }
}

void AddSupplement(JsonObject& repository, const std::string& address, ReadText readText) {
    // Without a slash, rfind gives npos, which wraps to 0 here, so the whole address becomes the
    // name.
    const std::string name = address.substr(address.rfind('/') + 1);
    const Json supplement = Json::Parse(readText(address));
    for (const auto& [key, entries] : supplement.AsObject()) {
        Json* collection = repository.Find(key);
        // A supplement can extend a collection but not start one.
        if (!collection) throw KeyNotFoundError("Key not found: " + key);
        DictMerge(*collection, entries, name + " : " + key);
    }
}

} // namespace

Json ComposeRepo(ReadText readText, const std::vector<std::string>& supplements) {
    const RawNode index(Json::Parse(readText("_Data/files")));
    JsonObject repository;
    for (const RawNode& collection : index.GetSortedCollection()) {
        for (const std::string& name : collection.GetStringArray("files")) {
            AddFile(repository, collection.Key(), name, readText);
        }
    }
    for (const std::string& address : supplements) AddSupplement(repository, address, readText);
    return repository;
}

void DictMerge(Json& dict1, const Json& dict2, std::string_view info) {
    if (!dict1.IsObject() || !dict2.IsObject()) {
        throw InvalidCastError(fmt::format("Only objects can be merged: {}", info));
    }
    JsonObject& members = dict1.EditObject();
    for (const auto& [key, value] : dict2.AsObject()) {
        // Merging {"a":{"x":2,"y":3}} into {"a":{"x":1}} gives {"a":{"x":1,"y":3}}.
        Json* held = members.Find(key);
        if (!held) {
            members.Add(key, value);
        } else if (value.IsObject()) {
            // If the held value is not an object, the nested call throws.
            Log::Info("#Json#<<< Merge Inside Entry >>> {} : {}", info, key);
            DictMerge(*held, value, info);
        }
    }
}

} // namespace Saltwake::Models::Repository
