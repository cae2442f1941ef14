#pragma once

#include "Model/BLFrameworkV3/Core.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

struct AssociationCategories {
    /// The progress that the player is shown may have moved.
    EventCategory Changed;
    EventCategory Completed;
};

/// The "assoc" node of a trigger. Each association owns its description.
struct AssociationDescription : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    // The locale keys of the task's long and short text.
    const std::string TextId = Node().GetString("textId");
    const std::string ShortTextId = Node().GetString("sTextId");
};

/// The task of one trigger, and its child for life: while the trigger is activated it watches other models,
/// and reports when the goal is met. The base kind watches nothing and is always fulfilled.
class Association : public ModelBase {
public:
    static constexpr std::string_view ModelKey = "assoc";

    Association(const RawNode& initNode, AssociationDescription& description,
                AssociationCategories& categories, IContext& context);

    AssociationCategories& Categories() const { return _categories; }
    AssociationDescription& Description() const { return *_description; }

    /// Whether it may belong to a trigger that completes by itself.
    bool AvailableAutoCompletion() const { return _availableAutoCompletion; }
    void SetAvailableAutoCompletion(bool available) { _availableAutoCompletion = available; }

    /// Lets the task be completed again. A counter stays as it is.
    void Activate() { _completed = false; }
    /// Starts to `Watch` what the task is about.
    virtual void Connect() {}
    /// Ends every `Watch`.
    void Disconnect();
    /// Whether the task is fulfilled now.
    virtual bool Check() { return true; }
    /// Starts the task afresh, counter and all.
    virtual void Renew() { _completed = false; }
    /// Raises `Completed`, once for each activation.
    void Complete();

    Json Serialize() override;

protected:
    bool IsCompleted() const { return _completed; }
    void CompleteIfFulfilled();
    void CallChanged() { Call(_categories.Changed); }

    /// Attaches a method of this association to `source` until `Disconnect`.
    template <class TCategory, class TKind, class TSignature>
    void Watch(IModel& source, const TCategory& category, TSignature TKind::* method) {
        Watch(source, category,
              EventHandler::ForMethod<typename TCategory::Args>(static_cast<TKind&>(*this), method));
    }

private:
    struct Subscription {
        Weak<IModel> Source;
        const EventCategory* Category;
        EventHandler Handler;
    };

    void Watch(IModel& source, const EventCategory& category, const EventHandler& handler);

    AssociationCategories& _categories;
    Ref<AssociationDescription> _description;
    std::vector<Subscription> _subscriptions;
    bool _availableAutoCompletion = false;
    bool _completed = InitNode().GetBool("c");
};

/// The base of the kinds that complete by themselves. Unless a kind looks at the state of the world instead,
/// it is fulfilled once it has completed.
template <class TDescription>
class AssociationOf : public Association {
public:
    using DescriptionType = TDescription;

    AssociationOf(const RawNode& initNode, TDescription& description, AssociationCategories& categories,
                  IContext& context)
        : Association(initNode, description, categories, context) {
        SetAvailableAutoCompletion(true);
    }

    TDescription& GetDescription() const { return static_cast<TDescription&>(Description()); }

    bool Check() override { return IsCompleted(); }
};

/// The base of the kinds that save their progress as "amount".
template <class TDescription>
class CountingAssociation : public AssociationOf<TDescription> {
public:
    using AssociationOf<TDescription>::AssociationOf;

    int GetAmount() const { return _amount; }
    void SetAmount(int amount) { _amount = amount; }

    void Renew() override {
        _amount = 0;
        Association::Renew();
    }

    Json Serialize() override {
        return SerializeUtil::SetArgs(Association::Serialize(), {{"amount", _amount}});
    }

protected:
    /// Stores and announces the new amount, and completes once that reaches `target`.
    void Advance(int amount, int target) {
        _amount = amount;
        this->CallChanged();
        if (_amount >= target) this->Complete();
    }

private:
    int _amount = this->InitNode().GetInt("amount");
};

} // namespace Saltwake::Models
