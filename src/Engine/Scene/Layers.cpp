/*
 * Turns the layers that content gives as names or numbers into indices and masks, through a table
 * that `Load` replaces as a whole. The number found for a name goes back through `FromJson`, so
 * one range check serves both forms.
 */
#include "Engine/Scene/Layers.h"

#include "Base/Strings.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Scene/SceneObject.h"

namespace Saltwake::Engine {
namespace {

JsonObject numbersByName;

} // namespace

int Layers::Find(std::string_view name) {
    if (const Json* number = numbersByName.Find(name)) return FromJson(number->AsInteger());
    throw ContentError(
        fmt::format("unknown layer \"{}\" (there are: {})", name, Strings::Join(numbersByName.Keys(), ", ")));
}

int Layers::FromJson(const Json& json) {
    if (json.IsString()) return Find(json.AsString());
    const int64_t number = json.AsInteger();
    if (number < 0 || number >= SceneObject::LayerCount) {
        throw ContentError(fmt::format("a layer is a number from 0 to 31, not {}", number));
    }
    return static_cast<int>(number);
}

void Layers::Load() {
    const auto file = Assets::FindFile("Settings/Layers");
    // Without the file, names throw but numbers still work.
    numbersByName = file ? file->ReadJson().AsObject() : JsonObject{};
}

LayerMask LayerMask::FromJson(const Json& json) {
    if (json == Json("All")) return All();
    LayerMask mask;
    for (const Json& layer : json.IsArray() ? json.AsArray() : JsonArray{json}) {
        // The check in `FromJson` keeps the shift below 32. `[1, 3]` gives 2 | 8 = 10, and an
        // empty list an empty set.
        mask.Bits |= 1u << Layers::FromJson(layer);
    }
    return mask;
}

} // namespace Saltwake::Engine
