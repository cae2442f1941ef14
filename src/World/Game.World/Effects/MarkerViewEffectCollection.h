#pragma once

#include "Base/OrderedMap.h"
#include "World/Game.World/Effects/ViewEffectCollectionBase.h"

namespace Saltwake::Models {
struct EffectDescription;
class MarkerEffect;
} // namespace Saltwake::Models

namespace Saltwake::World {

/// Markers: the start and finish messages, and while the marker lasts, the behaviour of its hero's skill.
class MarkerViewEffectCollection final : public ViewEffectCollectionBase {
public:
    using ViewEffectCollectionBase::ViewEffectCollectionBase;

    void AddEffect(Effect& effect) override;
    void RemoveEffect(Effect& effect) override;
    void RestoreEffectDuration(Effect& effect) override;

    /// Null while the description has none.
    DroppableObjectBase* FindBehaviour(const EffectDescription& description) const;

private:
    Ref<DroppableObjectBase> CreateBehaviour(MarkerEffect& effect);
    void OnDrop() override;

    OrderedMap<Ref<const EffectDescription>, Ref<DroppableObjectBase>> _behaviours;
};

} // namespace Saltwake::World
