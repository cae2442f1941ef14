/*
 * Keeps the application-wide register of running sections, keyed by name in the order they were
 * added. FindSection is the base of the other lookups: it gives null for an absent name, which
 * AddSection takes as free and GetSection turns into an exception.
 */
#include "Shell/Game/Sections/ActiveSections.h"

#include "Engine/ApplicationStatic.h"

#include <algorithm>

namespace Saltwake::Game::ActiveSections {
namespace {

ApplicationStatic<OrderedMap<SectionName, Ref<SectionBase>>> sections;

} // namespace

const OrderedMap<SectionName, Ref<SectionBase>>& Sections() {
    return *sections;
}

void AddSection(SectionName name, SectionBase& section) {
    if (FindSection(name)) throw ArgumentError("The section " + EnumName(name) + " is already running");
    sections->Add(name, &section);
}

void RemoveSection(SectionName name) {
    sections->Remove(name);
}

SectionBase& GetSection(SectionName name) {
    SectionBase* section = FindSection(name);
    if (!section) throw KeyNotFoundError("The section " + EnumName(name) + " is not running");
    return *section;
}

SectionBase* FindSection(SectionName name) {
    return sections->GetOr(name);
}

bool AreAllInitialized() {
    const auto isInitialized = [](const auto& entry) { return entry.second->Initialized(); };
    // The emptiness test is needed because all_of is true for an empty range.
    return !sections->empty() && std::ranges::all_of(*sections, isInitialized);
}

} // namespace Saltwake::Game::ActiveSections
