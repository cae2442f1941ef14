/*
 * Keeps a map from each tag to its living components, filled on creation, emptied on destruction
 * and read by the finders.
 */
#include "Shell/Game/Components/TagComponent.h"

#include "Base/Lists.h"
#include "Engine/ApplicationStatic.h"
#include "Engine/Scene/Fields.h"

namespace Saltwake::Game {
namespace {

ApplicationStatic<std::map<std::string, std::vector<Weak<TagComponent>>, std::less<>>> tags;

} // namespace

TagComponent* TagComponent::FindTag(std::string_view tag) {
    const auto found = tags->find(tag);
    // A list in the map is not left empty, because OnDestroy erases the entry along with its last
    // component. That is why front() needs no check.
    return found == tags->end() ? nullptr : found->second.front().Get();
}

std::vector<TagComponent*> TagComponent::FindTags(std::string_view tag) {
    const auto found = tags->find(tag);
    if (found == tags->end()) return {};
    return {found->second.begin(), found->second.end()};
}

void TagComponent::Describe(Fields& fields) {
    fields.Optional("userTag", _userTag);
    fields.Optional("link", _link);
}

void TagComponent::OnCreate() {
    // Appending keeps each list in order of creation, on which both finders rely.
    if (!_userTag.empty()) (*tags)[_userTag].emplace_back(this);
}

void TagComponent::OnDestroy() {
    const auto found = tags->find(_userTag);
    if (found == tags->end()) return;
    RemoveFirst(found->second, this);
    if (found->second.empty()) tags->erase(found);
}

} // namespace Saltwake::Game
