#pragma once

#include "Model/Game.Models/Triggers/CompositeTrigger.h"

namespace Saltwake::Models {

/// A composite whose children all run at the same time.
class ParallelTrigger : public CompositeTrigger {
public:
    using CompositeTrigger::CompositeTrigger;

protected:
    /// Succeeds or fails, if the children's outcomes so far settle that.
    virtual void CheckCompletion() = 0;
    void OnTriggerComplete() override { CheckCompletion(); }
    void DeactivateChildren();

private:
    void OnEnable() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnComplete() override;
};

/// Succeeds when all its children have, and fails with the first that fails.
class AndTrigger final : public ParallelTrigger {
public:
    static constexpr std::string_view Type = "and";

    using ParallelTrigger::ParallelTrigger;

private:
    void CheckCompletion() override;
};

/// Succeeds with the first child that does, and fails when all have failed.
class OrTrigger final : public ParallelTrigger {
public:
    static constexpr std::string_view Type = "or";

    using ParallelTrigger::ParallelTrigger;

    bool CheckTriggerForCompletion() override;

private:
    void CheckCompletion() override;
    void OnTriggerComplete() override;
    void CompleteChildren() override;
};

} // namespace Saltwake::Models
