/*
 * Works out which locale key explains why a price cannot be paid and puts that text on a note
 * beside a button. `Of` turns a price into a key, and `Show` takes that key, with the empty key
 * meaning that there is nothing to explain. Both ways of showing a text write to the same "Label"
 * child.
 */
#include "World/Game.World/UI/Shared/ShortfallNote.h"

#include "Engine/UI/Text.h"
#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/Game.Models/Items/ItemRules.h"
#include "Model/Game.Models/Resources/ResourceRules.h"
#include "Model/Game.Models/Resources/SimpleResource.h"

namespace Saltwake::World::ShortfallNote {

namespace {

/// For a part of a price that is neither a resource nor an item.
constexpr std::string_view AnyKey = "Price_Short";

} // namespace

std::string OfResource(std::string_view resourceKey) {
    return fmt::format("Resource_{}_Short", resourceKey);
}

// The first failing part in the order of Decompose wins, so a price short of both gold and
// materials names just one of them.
std::string Of(BL::Price& price) {
    for (const Ref<IPrice>& part : PriceUtil::Decompose(price)) {
        if (part->Check()) continue;
        if (auto* resource = As<SimpleResourcePrice>(part.Get()))
            return OfResource(resource->Resource().Key());
        if (Is<InventoryItemPrice>(part.Get())) return std::string(MaterialsKey);
        return std::string(AnyKey);
    }
    return {};
}

namespace {

Text& LabelOf(SceneObject& note) {
    SceneObject* label = note.Find("Label");
    Text* text = label ? label->GetComponent<Text>() : nullptr;
    if (!text) throw InvalidOperationError(fmt::format("ShortfallNote/{} has no Label text", note.Name()));
    return *text;
}

} // namespace

// An empty key hides the note without looking up its label.
void Show(SceneObject& note, std::string_view key) {
    note.SetActive(!key.empty());
    if (!key.empty()) LabelOf(note).SetKey(std::string(key));
}

void ShowComposed(SceneObject& note, std::function<std::string()> compose) {
    note.SetActive(true);
    LabelOf(note).SetComposed(std::move(compose));
}

} // namespace Saltwake::World::ShortfallNote
