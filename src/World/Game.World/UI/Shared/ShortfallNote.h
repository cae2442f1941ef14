#pragma once

#include "Engine/Scene/SceneObject.h"
#include "World/Game.World/Library.h"

#include <functional>
#include <string>

namespace Saltwake::BL {
class Price;
}

/// The line that says why a button is greyed ("Not enough gold"), a "UI/Kit#Reason" beside the button: a
/// player who cannot press it should not have to guess what is missing.
namespace Saltwake::World::ShortfallNote {

/// The locale key of "Not enough materials".
inline constexpr std::string_view MaterialsKey = "Price_ShortMaterials";

/// The locale key of "Not enough ..." for a simple resource ("gold", "arkanite", "keys", "ad").
std::string OfResource(std::string_view resourceKey);

/// The key that names the first part of `price` that the player cannot pay: a resource, or the materials;
/// "" when every part can be paid.
std::string Of(BL::Price& price);

/// Shows the text of `key` on the note's "Label", or hides the note for "".
void Show(SceneObject& note, std::string_view key);
/// Shows a text made of locale texts, such as a requirement's, made again when the language changes.
void ShowComposed(SceneObject& note, std::function<std::string()> compose);

} // namespace Saltwake::World::ShortfallNote
