/*
 * Builds a figure's parts from the groups under the body drawing's root, putting matching gear
 * groups where the body has a slot. Add reads a group's attributes before its markup, because the
 * motion they choose decides whether the markup is kept whole or cut open at its path data.
 * Definitions grows with each part added.
 */
#include "Baker/Figures/Skin.h"

#include "Baker/Core/BakeError.h"
#include "Baker/Core/Words.h"

namespace Saltwake::Baker {

namespace {

std::string SlotOf(pugi::xml_node group) {
    // Empty when the group has no such attribute, which marks a body group as a part of its own.
    return group.attribute("data-slot").value();
}

/// Paths can only be bent where they stand, so each `use` gives way to a copy of its target.
void ExpandUses(const Drawing& drawing, pugi::xml_node parent) {
    for (pugi::xml_node child : parent.children()) {
        const std::string_view name = child.name();
        if (name == "use") {
            // A missing href reads as "#", so that substr(1) has a character to skip and Find gets
            // an empty name.
            const std::string target = child.attribute("href").as_string("#");
            child.set_name("g");
            child.remove_attribute("href");
            // The copy loses its id, which would otherwise appear again for each use of the
            // target.
            child.append_copy(drawing.Find(target.substr(1))).remove_attribute("id");
        } else if ((name != "g" && name != "path") || child.attribute("transform")) {
            throw BakeError("a part that bends holds only paths, groups and uses, without transforms");
        }
        // Comes after the swap, so that uses inside a copied target are expanded in turn.
        ExpandUses(drawing, child);
    }
}

// Texts ends up one longer than Paths, and the quotes stay in the texts: a d="M0 0" b gives a d="
// and " b around one path. The space in `opening` keeps id=" from matching.
void CutOutPaths(SkinPart& part, std::string_view markup) {
    constexpr std::string_view opening = " d=\"";
    for (size_t start = markup.find(opening); start != std::string_view::npos; start = markup.find(opening)) {
        start += opening.size();
        const size_t end = markup.find('"', start);
        part.Texts.emplace_back(markup.substr(0, start));
        part.Paths.push_back(FlattenPath(markup.substr(start, end - start)));
        markup.remove_prefix(end);
    }
    part.Texts.emplace_back(markup);
}

void ReadSetting(SkinPart& part, std::string_view name, const std::string& value, const Skeleton& skeleton) {
    if (name == "data-bone") {
        part.Bone = skeleton.IndexOf(value);
    } else if (name == "data-limb") {
        part.Kind = SkinPart::Motion::Limb;
        part.Bone = skeleton.IndexOf(value);
        if (skeleton.LimbFrom(part.Bone).size() < 2) {
            throw BakeError("the bone has no child to bend towards");
        }
    } else if (name == "data-cloth") {
        const std::vector<float> numbers = ParseNumbers(value, 5);
        part.Kind = SkinPart::Motion::Cloth;
        part.Drape = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}, numbers[4]};
        if (part.Drape.Root == part.Drape.Tip) {
            throw BakeError("cloth needs a length");
        }
    } else if (name == "data-trail") {
        const std::vector<float> numbers = ParseNumbers(value, 4);
        part.Kind = SkinPart::Motion::Trail;
        part.IsLight = true;
        part.Blade[0] = {numbers[0], numbers[1]};
        part.Blade[1] = {numbers[2], numbers[3]};
    } else if (name.starts_with("data-point-")) {
        const std::vector<float> numbers = ParseNumbers(value, 2);
        // std::size counts the closing null, so 11 characters are skipped, the last hyphen
        // included: "data-point-hand" is stored as "hand".
        part.Points[std::string(name.substr(std::size("data-point")))] = {numbers[0], numbers[1]};
    } else if (name == "data-light") {
        part.IsLight = value == "true";
    } else if (name == "data-when") {
        part.When = value;
    } else if (name == "data-unless") {
        part.Unless = value;
    } else if (name.starts_with("data-") && name != "data-slot") {
        throw BakeError("unknown setting");
    }
}

} // namespace

Skin::Skin(const Drawing& body, const std::vector<Drawing>& gear, const Skeleton& skeleton) {
    for (const pugi::xml_node group : body.Root().children("g")) {
        if (SlotOf(group).empty()) {
            Add(body, group, skeleton);
            continue;
        }
        for (const Drawing& item : gear) {
            for (const pugi::xml_node part : item.Root().children("g")) {
                if (!body.Root().find_child_by_attribute("data-slot", SlotOf(part).c_str())) {
                    throw BakeError("the skin has no slot \"{}\"", SlotOf(part));
                }
                // Several gear groups can fill one slot, in the order of `gear`; an unfilled slot
                // adds no part.
                if (SlotOf(part) == SlotOf(group)) {
                    Add(item, part, skeleton);
                }
            }
        }
    }
}

void Skin::Add(const Drawing& drawing, pugi::xml_node group, const Skeleton& skeleton) {
    SkinPart& part = Parts.emplace_back();
    for (const pugi::xml_attribute setting : group.attributes()) {
        Within(fmt::format("{}=\"{}\"", setting.name(), setting.value()),
               [&] { ReadSetting(part, setting.name(), setting.value(), skeleton); });
    }

    pugi::xml_document document;
    // Works on a copy, so that expanding uses leaves the drawing unchanged for later parts.
    const pugi::xml_node copy = AppendGroupLike(document, drawing.Root()).append_copy(group);
    if (part.Kind == SkinPart::Motion::Rigid) {
        part.Texts = {Markup(document)};
    } else {
        ExpandUses(drawing, copy);
        CutOutPaths(part, Markup(document));
    }
    // Taken after the expansion, so that the markup includes what the uses brought in.
    Definitions += drawing.DefinitionsFor(Markup(document));
}

} // namespace Saltwake::Baker
