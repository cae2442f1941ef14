#pragma once

#include "Shell/Game/Services/Communication/Commands/CommandBase.h"

namespace Saltwake::Models {
class ConsumableSlot;
class UseItem;
struct CurrentEncounterHandlerArgs;
struct CurrentLocationHandlerArgs;
struct HeroPartyHandlerArgs;
} // namespace Saltwake::Models

/// Who is in a party, who leads it, and what it carries.

namespace Saltwake::Game {

/// Puts a consumable into one of the party's slots.
class EquipConsumableItemCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "equipConsumableItem";

    EquipConsumableItemCommand(const std::string& consumableSlotPath, const std::string& itemPath,
                               const std::string& itemKey)
        : CommandBase(Id, {{"slotPath", consumableSlotPath}, {"itemPath", itemPath}, {"itemKey", itemKey}}) {}

    static void Create(ConsumableSlot& consumableSlot, UseItem& useItem);
};

/// Empties one of the party's slots.
class UnEquipConsumableItemCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "unEquipConsumableItem";

    explicit UnEquipConsumableItemCommand(const std::string& consumableSlotPath)
        : CommandBase(Id, {{"slotPath", consumableSlotPath}}) {}

    static void Create(ConsumableSlot& consumableSlot);
};

/// The player took control of another hero.
class SelectCurrentHeroCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "setCurrentHero";

    explicit SelectCurrentHeroCommand(int currentHeroIdx) : CommandBase(Id, {{"idx", currentHeroIdx}}) {}

    static Ref<ICommand> Handler(const CoreParams& params);
};

/// Another party became the current one.
class SetCurrentPartyCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "setCurrentParty";

    explicit SetCurrentPartyCommand(const std::string& partyKey) : CommandBase(Id, {{"party", partyKey}}) {}

    static Ref<ICommand> Handler(const CoreParams& params);
};

/// The health and then the mana of each of the party's slots; zeros for an empty one.
class SetPartyHealthCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "setPartyHealth";

    explicit SetPartyHealthCommand(const std::vector<int>& data)
        : CommandBase(Id, {{"data", JsonArray(data.begin(), data.end())}}) {}

    static Ref<ICommand> Handler(const CoreParams& params, const CurrentEncounterHandlerArgs& args);
    static Ref<ICommand> Handler(const CoreParams& params, const CurrentLocationHandlerArgs& args);
};

/// A hero joined a party.
class SetPartyMemberCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "setPartyMember";

    SetPartyMemberCommand(const std::string& partyKey, int slotIdx, const std::string& heroPath)
        : CommandBase(Id, {{"partyKey", partyKey}, {"heroPath", heroPath}, {"slotIdx", slotIdx}}) {}

    static Ref<ICommand> Handler(const CoreParams& params, const HeroPartyHandlerArgs& args);
};

/// A party's slot was emptied.
class UnsetPartyMemberCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "unsetPartyMember";

    UnsetPartyMemberCommand(const std::string& partyKey, int slotIdx)
        : CommandBase(Id, {{"partyKey", partyKey}, {"slotIdx", slotIdx}}) {}

    static Ref<ICommand> Handler(const CoreParams& params, const HeroPartyHandlerArgs& args);
};

} // namespace Saltwake::Game
