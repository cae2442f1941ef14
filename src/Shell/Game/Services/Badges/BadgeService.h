#pragma once

#include "Runtime/SharedUtils/Services/IDestroyable.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/DroppableObjectBase.h"
#include "Shell/Game/Services/Badges/BadgeBase.h"
#include "Shell/Game/Utils/Threads/SimpleExecutor.h"

#include <functional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Saltwake::BL {
struct CoreParams;
}

namespace Saltwake::Zelmo {
class ITimer;
}

namespace Saltwake::Models {
class ActiveTriggers;
class HeroCollection;
class Inventory;
class ItemSlot;
class Player;
class SimpleResource;
class Trigger;
class TriggerCollection;
struct UseItemDescription;
} // namespace Saltwake::Models

namespace Saltwake::Game {

class QuestButtonBadge;
class QuestCategoryButtonBadge;
class QuestJournalButtonBadge;
class HeroMainButtonBadge;
class HeroSkillMainButtonBadge;
class ShopButtonBadge;

/// Owns every badge of the loaded player. It makes the fixed ones, makes those of heroes and quests from the
/// model, evaluates them every 0.3 s after the model events that concern them, and keeps the quest badges
/// across runs in the save-data store, written on a thread of its own. One for each load of the player.
class BadgeService final : public DroppableObjectBase, public IDestroyable {
public:
    static constexpr std::string_view Section = "Global";
    static constexpr std::string_view Badges = "Badges";
    static constexpr float TickPeriod = 0.3f;

    explicit BadgeService(Player& player);

    /// Makes the fixed badges, restores the saved ones, listens to the model and starts the tick. Once.
    void Create();
    bool IsCreated() const { return _created; }
    void Destroy() override;

    /// Raised at the end of each service's Create, for those who show the badges of whichever player is
    /// loaded.
    static Signal<BadgeService&>& Started();

    /// Adds a badge and saves it, if it has a key.
    void AddBadge(Ref<BadgeBase> badge);
    void ChangeItemSlots() { _itemSlotChange = true; }
    void GoldChange() { _goldChange = true; }

    /// The live badges of exactly that kind, in the order of their addition; a copy.
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        std::vector<Ref<T>> found;
        if (const auto list = _badges.find(typeid(T)); list != _badges.end()) {
            for (const Ref<BadgeBase>& badge : list->second)
                found.push_back(Ref<T>(static_cast<T*>(badge.Get())));
        }
        return found;
    }
    /// The first live badge of that kind that passes the filter; null when none does.
    template <class T>
    T* FindFirstOrDefault(const std::function<bool(const T&)>& filter = {}) const {
        if (const auto list = _badges.find(typeid(T)); list != _badges.end()) {
            for (const Ref<BadgeBase>& badge : list->second) {
                auto* typed = static_cast<T*>(badge.Get());
                if (!filter || filter(*typed)) return typed;
            }
        }
        return nullptr;
    }

    /// 22 characters of URL-safe base64 of a new random identifier.
    static std::string GenerateShortGuid();
    /// Whether a slot of that type may carry a badge: weapons, chests, boots and jewellery.
    static bool IsAvailableSlot(const ItemSlot& slot);

    bool IsSaving() const { return _simpleExecutor.IsBusy(); }

    void Tick();

private:
    void TickBy(ITimer& timer);

    void InnerAddBadge(const Ref<BadgeBase>& badge);
    void CreateBadgeDisk(const Ref<BadgeBase>& badge);
    void DeleteBadgeDisk(const Ref<BadgeBase>& badge);
    void Restore();
    void Subscribe();
    void TryCreateNewQuestBadges();
    void CreateQuestBadge(Trigger& trigger);

    void CreateItemSlotBadges();
    void UpdateItemSlotBadges();
    void CreateHeroBadges();
    void UpdateLevelUpBadges();
    void UpdateUpgradeBadges();
    void UpdateSkillBadges();

    void OnItemSlotChange() { _itemSlotChange = true; }
    void OnHeroOpen() { _heroChange = true; }
    void OnInventoryChange() { _inventoryChange = true; }
    void OnGoldResourceChange() { _goldChange = true; }
    void OnTriggerActivate(const CoreParams& params);
    void OnTriggerAssocChange(const CoreParams& params);
    void OnDestroyBadge(BadgeBase& badge);

    std::unordered_map<std::type_index, std::vector<Ref<BadgeBase>>> _badges;
    Ref<Player> _player;
    Ref<ActiveTriggers> _activeTriggers;
    Ref<Inventory> _inventory;
    Ref<HeroCollection> _heroes;
    Ref<SimpleResource> _gold;
    bool _inventoryChange = false;
    bool _goldChange = false;
    bool _itemSlotChange = false;
    bool _heroChange = false;
    std::vector<Ref<Trigger>> _changeTriggers;
    std::vector<Ref<Trigger>> _changeTriggersAssoc;
    std::vector<Ref<UseItemDescription>> _levelUpItemDescriptions;
    std::vector<Ref<QuestCategoryButtonBadge>> _questCategoryButtonBadges;
    Ref<QuestJournalButtonBadge> _questJournalButtonBadge;
    Ref<HeroMainButtonBadge> _heroMainButtonBadge;
    Ref<HeroSkillMainButtonBadge> _heroSkillMainButtonBadge;
    Ref<ShopButtonBadge> _shopButtonBadge;
    SimpleExecutor _simpleExecutor{SimpleExecutor::Priority::Normal};
    bool _created = false;

    friend class HeroItemSlotButtonBadge;
    friend class HeroLevelUpButtonBadge;
    friend class HeroUpgradeBadge;
    friend class HeroSkillButtonBadge;
    friend class HeroSkillsButtonBadge;
};

} // namespace Saltwake::Game
