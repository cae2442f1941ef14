#pragma once

#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class Button;
class Text;
} // namespace Saltwake::Engine

namespace Saltwake::Models {
class Association;
class InventoryItemPrice;
class Trigger;
struct CraftItemAssociationDescription;
struct EnchantItemAssociationDescription;
struct EnemyDescription;
struct ProduceItemAssociationDescription;
} // namespace Saltwake::Models

namespace Saltwake::World {

/// The references of a task row, which the window or the board that shows the rows supplies.
struct QuestTaskUIBaseView : Component, IView {
    Weak<SceneObject> OrDivider;
    Weak<SceneObject> Active;
    Weak<SceneObject> Locked;
    Weak<SceneObject> Done;
    Weak<Engine::Text> Text;
    Weak<Engine::Text> Counter;
    Weak<Engine::Button> Button;

    void Describe(Fields& fields) override;
};

/// One task of a quest as a row: its text, a counter where it counts, and a mark of its state. A row is a
/// snapshot; its owner makes it anew when the quest should be shown again.
class QuestTaskUIBase : public UIObject<QuestTaskUIBaseView> {
public:
    Trigger& GetTrigger() const { return *_trigger; }

    void ShowAmount(bool isShow);
    void ShowOrDivider(bool isShow);
    void Activate();
    void Lock();
    void Done();
    virtual void UpdateState();

protected:
    explicit QuestTaskUIBase(Trigger& trigger);

    void OnInitialize() override;
    /// Writes the text, the counter and the button of the kind.
    virtual void Fill() = 0;

    /// The full task text of the association.
    std::string TaskText(bool removeLineBreakers, bool underline) const;
    /// "{0} / {1}".
    void SetCounter(int current, int overall);
    /// An empty counter is hidden.
    void SetCounterText(const std::string& text);

    Ref<Trigger> _trigger;
    Association* association;
};

/// The kinds that show the association's text and nothing more.
class PlainQuestTaskUI : public QuestTaskUIBase {
protected:
    PlainQuestTaskUI(Trigger& trigger, bool removeLineBreakers)
        : QuestTaskUIBase(trigger), _removeLineBreakers(removeLineBreakers) {}

    void Fill() override;
    /// The task text, which follows the language.
    void ShowTaskText(bool underline);

    const bool _removeLineBreakers;
};

#define SALTWAKE_PLAIN_QUEST_TASK(Name)                                                                      \
    class Name final : public PlainQuestTaskUI {                                                             \
    public:                                                                                                  \
        Name(Trigger& trigger, bool removeLineBreakers) : PlainQuestTaskUI(trigger, removeLineBreakers) {}   \
    };

SALTWAKE_PLAIN_QUEST_TASK(BuildBuildingQuestTaskUI)
SALTWAKE_PLAIN_QUEST_TASK(UpgradeBuildingQuestTaskUI)
SALTWAKE_PLAIN_QUEST_TASK(CharacterLevelUpQuestTaskUI)
SALTWAKE_PLAIN_QUEST_TASK(CharacterSkillUpgradeQuestTaskUI)
SALTWAKE_PLAIN_QUEST_TASK(CharacterUpgradeQuestTaskUI)
SALTWAKE_PLAIN_QUEST_TASK(ReputationLevelQuestTaskUI)
SALTWAKE_PLAIN_QUEST_TASK(MapPointQuestTaskUI)
SALTWAKE_PLAIN_QUEST_TASK(HasBuildingQuestTaskUI)
SALTWAKE_PLAIN_QUEST_TASK(ShipyardUpgradeQuestTaskUI)
SALTWAKE_PLAIN_QUEST_TASK(ActivateWarpPointQuestTaskUI)
#undef SALTWAKE_PLAIN_QUEST_TASK

/// Defeat enemies; a tap on a named enemy shows what it is.
class KillEnemiesQuestTaskUI final : public PlainQuestTaskUI {
public:
    KillEnemiesQuestTaskUI(Trigger& trigger, bool removeLineBreakers)
        : PlainQuestTaskUI(trigger, removeLineBreakers) {}

private:
    void Fill() override;
    void OnDrop() override;

    EnemyDescription* _enemyDesc = nullptr;
};

/// Gain reputation with a faction; the count may pass its target.
class ReputationQuestTaskUI final : public PlainQuestTaskUI {
public:
    ReputationQuestTaskUI(Trigger& trigger, bool removeLineBreakers)
        : PlainQuestTaskUI(trigger, removeLineBreakers) {}

private:
    void Fill() override;
};

/// Craft items at a workbench; a tap on the recipe's product shows it.
class CraftItemQuestTaskUI final : public PlainQuestTaskUI {
public:
    CraftItemQuestTaskUI(Trigger& trigger, bool removeLineBreakers)
        : PlainQuestTaskUI(trigger, removeLineBreakers) {}

private:
    void Fill() override;
    void OnDrop() override;

    CraftItemAssociationDescription* _description = nullptr;
};

/// Produce goods in a building; a tap on the recipe's product shows it.
class ProduceItemQuestTaskUI final : public PlainQuestTaskUI {
public:
    ProduceItemQuestTaskUI(Trigger& trigger, bool removeLineBreakers)
        : PlainQuestTaskUI(trigger, removeLineBreakers) {}

private:
    void Fill() override;
    void OnDrop() override;

    ProduceItemAssociationDescription* _description = nullptr;
};

/// Enchant equipment; a tap on a named item shows it.
class EnchantItemQuestTaskUI final : public PlainQuestTaskUI {
public:
    EnchantItemQuestTaskUI(Trigger& trigger, bool removeLineBreakers)
        : PlainQuestTaskUI(trigger, removeLineBreakers) {}

private:
    void Fill() override;
    void OnDrop() override;

    EnchantItemAssociationDescription* _associationDescription = nullptr;
};

/// Bring items. Its mark follows the items held, not the quest.
class ItemsQuestTaskUI final : public PlainQuestTaskUI {
public:
    ItemsQuestTaskUI(Trigger& trigger, bool removeLineBreakers)
        : PlainQuestTaskUI(trigger, removeLineBreakers) {}

    void UpdateState() override;

private:
    void Fill() override;
    void OnDrop() override;

    Ref<InventoryItemPrice> _price;
    int _itemsCurrent = 0;
    int _itemsOverall = 0;
};

/// A task of no known kind: the quest's own goal text.
class NoneQuestTaskUI final : public QuestTaskUIBase {
public:
    explicit NoneQuestTaskUI(Trigger& trigger) : QuestTaskUIBase(trigger) {}

private:
    void Fill() override;
};

} // namespace Saltwake::World
