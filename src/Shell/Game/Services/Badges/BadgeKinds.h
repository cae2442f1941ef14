#pragma once

#include "Model/BLFrameworkV3/Library.h"
#include "Shell/Game/Services/Badges/BadgeBase.h"
#include "Shell/Game/ViewDescriptions/TriggerViewDescription.h"

#include <vector>

namespace Saltwake::Models {
class Hero;
class IAShop;
class ICharacter;
class ItemSlot;
class Trigger;
} // namespace Saltwake::Models

namespace Saltwake::Game {

/// A quest that is new, or has become completable. It lasts until the quest is looked at, completed or
/// dismissed, and across runs.
class QuestButtonBadge final : public BadgeBase {
public:
    QuestButtonBadge(std::string key, Trigger& trigger);
    /// From a saved value: the kind and the trigger's key, joined by ':'.
    QuestButtonBadge(std::string key, const std::vector<std::string>& data, IContext& context);
    ~QuestButtonBadge() override;

    static QuestButtonBadge* Find(const Trigger& trigger);

    Trigger& GetTrigger() const { return *_trigger; }
    const TriggerViewDescription& View() const { return *_view; }

    bool Validate() override;
    void Destroy() override;

private:
    void Listen();
    void Unlisten();
    void OnComplete();
    void OnDismiss();

    Ref<Trigger> _trigger;
    const TriggerViewDescription* _view = nullptr;
    bool _listening = false;
};

/// On while a quest of its type has a badge.
class QuestCategoryButtonBadge final : public BadgeBase {
public:
    explicit QuestCategoryButtonBadge(QuestType questType) : _questType(questType) {}
    /// Only Other, Reputation and Story have one.
    static QuestCategoryButtonBadge* Find(QuestType questType);
    QuestType GetQuestType() const { return _questType; }

private:
    QuestType _questType;
};

/// On while any quest has a badge.
class QuestJournalButtonBadge final : public BadgeBase {
public:
    static QuestJournalButtonBadge* Get();
};

/// An empty equipment slot for which a free matching item is at hand.
class HeroItemSlotButtonBadge final : public BadgeBase {
public:
    explicit HeroItemSlotButtonBadge(ItemSlot& slot);
    static HeroItemSlotButtonBadge* Get(const ItemSlot& slot, bool createNew);
    ItemSlot& Slot() const { return *_slot; }

private:
    Ref<ItemSlot> _slot;
};

/// The books and the gold owned pay for the hero's next level.
class HeroLevelUpButtonBadge final : public BadgeBase {
public:
    explicit HeroLevelUpButtonBadge(Hero& hero);
    static HeroLevelUpButtonBadge* Get(const Hero& hero, bool createNew);
    Hero& GetHero() const { return *_hero; }

private:
    Ref<Hero> _hero;
};

/// The hero's next grade can be paid for and is allowed.
class HeroUpgradeBadge final : public BadgeBase {
public:
    explicit HeroUpgradeBadge(Hero& hero);
    static HeroUpgradeBadge* Get(const Hero& hero, bool createNew);
    Hero& GetHero() const { return *_hero; }

private:
    Ref<Hero> _hero;
};

/// A skill slot whose next grade can be paid for and is allowed.
class HeroSkillButtonBadge final : public BadgeBase {
public:
    explicit HeroSkillButtonBadge(ItemSlot& skill);
    static HeroSkillButtonBadge* Get(const ItemSlot& skill, bool createNew);
    ItemSlot& Skill() const { return *_skill; }
    ICharacter& Owner() const;

private:
    Ref<ItemSlot> _skill;
};

/// On while a skill badge of the hero is.
class HeroSkillsButtonBadge final : public BadgeBase {
public:
    explicit HeroSkillsButtonBadge(Hero& hero);
    static HeroSkillsButtonBadge* Get(const Hero& hero, bool createNew);
    Hero& GetHero() const { return *_hero; }
    bool Check() const;
    void Actualize() { CallChange(Check()); }

private:
    Ref<Hero> _hero;
};

/// On while any skills button of a hero is.
class HeroSkillMainButtonBadge final : public BadgeBase {
public:
    static HeroSkillMainButtonBadge* Get();
    template <class T>
    static bool Check();
};

/// On while a hero badge of any kind is.
class HeroMainButtonBadge final : public BadgeBase {
public:
    static HeroMainButtonBadge* Get();
    template <class T>
    static bool Check();
};

/// A gacha of the shop can be run with a renewable resource now.
class ShopButtonBadge final : public BadgeBase {
public:
    explicit ShopButtonBadge(IContext& context);
    static ShopButtonBadge* Get();
    bool Check() const;

private:
    Ref<IAShop> _shop;
};

} // namespace Saltwake::Game
