#pragma once

#include "Shell/Game/Futures/Tweens/AlphaTweens.h"
#include "Shell/Game/VisualEffects/Materials/MaterialInstanceComponent.h"

namespace Saltwake::Game {

extern template class AlphaCompositeChangerFuture<MaterialInstanceComponent>;

/// Fades material drivers through their colour: all below a root that have one, or exactly those given.
class MaterialInstanceAlphaCompositeFuture final
    : public AlphaCompositeChangerFuture<MaterialInstanceComponent> {
public:
    MaterialInstanceAlphaCompositeFuture(AnySceneObject root, float from, float to, float time,
                                         int loop = DefaultLoop);
    MaterialInstanceAlphaCompositeFuture(Targets targets, float from, float to, float time,
                                         int loop = DefaultLoop);

private:
    void SetObjAlpha(MaterialInstanceComponent& driver, float alpha) const override;
    bool AddPredicate(MaterialInstanceComponent& driver) const override;
};

/// Fades the material drivers at and below its object, one fade at a time.
class ChangeAlphaComponent final : public Component {
public:
    /// Cancels the fade before it, which then destroys nothing.
    void Run(float from, float to, float time, bool destroyOnFinish);

    void OnDestroy() override { CancelFade(); }

private:
    void CancelFade();

    Weak<IFuture> _alphaFuture;
};

} // namespace Saltwake::Game
