#pragma once

#include "Shell/Game/Common/GUI/AnySceneObject.h"
#include "Shell/Game/Futures/Tweens/TweenFuture.h"

#include <optional>

namespace Saltwake::Engine {
class Image;
class OpacityGroup;
class SpriteRenderer;
class Text;
} // namespace Saltwake::Engine

namespace Saltwake::Game {

/// Marks an object that the fades of a whole tree leave alone.
class IgnoreAlphaProcessing final : public Component {};

/// Fades a group in the engine's own time, which no loop's time scale slows. It leaves the end alpha even
/// when it is cancelled. Without `startAlpha`, it starts from the alpha at the time it is made.
class CanvasAlphaFuture final : public TweenFuture {
public:
    CanvasAlphaFuture(OpacityGroup* group, float startAlpha, float endAlpha, float time);
    CanvasAlphaFuture(OpacityGroup* group, float endAlpha, float time);

private:
    void OnRun() override;
    void OnComplete() override;
    void Apply(float t) override;
    float DeltaTime() const override;

    Weak<OpacityGroup> _group;
    float _startAlpha;
    float _endAlpha;
};

/// What the fades of components share. Where an object has a KeepAlphaComponent, their alphas are fractions
/// of the kept one.
class AlphaFutureBase : public TweenFuture {
protected:
    AlphaFutureBase(float from, float to, float time, int loop)
        : TweenFuture(time, loop), _from(from), _to(to) {}

    static std::optional<float> KeptAlphaOf(const Component& component);
    float AlphaAt(float t) const { return _from + Math::Clamp01(t) * (_to - _from); }
    void Start();

    float _from;

private:
    float _to;
};

/// Fades one component. Cancelled, it stays where it is.
template <class T>
class AlphaChangerFuture : public AlphaFutureBase {
protected:
    /// As `from`: whatever the alpha is when the future is run.
    static constexpr float CurrentAlpha = -1;

    AlphaChangerFuture(Weak<T> obj, float from, float to, float time, int loop)
        : AlphaFutureBase(from, to, time, loop), _obj(std::move(obj)) {}

    virtual float GetInitialAlpha(const T& obj) const = 0;
    virtual void SetObjAlpha(T& obj, float alpha) const = 0;

private:
    void OnRun() final {
        if (_obj) {
            _initAlpha = KeptAlphaOf(*_obj).value_or(1);
            if (_from < 0) _from = _initAlpha == 0 ? 0 : GetInitialAlpha(*_obj) / _initAlpha;
        }
        Start();
    }
    void Apply(float t) final {
        if (_obj) SetObjAlpha(*_obj, AlphaAt(t) * _initAlpha);
    }
    void OnComplete() final {
        if (IsDone()) Apply(1);
    }

    Weak<T> _obj;
    float _initAlpha = 1;
};

/// Fades every T that is under a root when it is run, active or not. Cancelled, it jumps to the end.
template <class T>
class AlphaCompositeChangerFuture : public AlphaFutureBase {
public:
    /// Components, each with its full alpha.
    using Targets = std::vector<std::pair<Weak<T>, float>>;

    /// The alpha that was applied last.
    float CurrentAlphaStep() const { return _currentAlphaStep; }

protected:
    AlphaCompositeChangerFuture(AnySceneObject root, float from, float to, float time, int loop)
        : AlphaFutureBase(from, to, time, loop), _root(root.Get()) {}
    AlphaCompositeChangerFuture(Targets targets, float from, float to, float time, int loop)
        : AlphaFutureBase(from, to, time, loop), _list(std::move(targets)) {}

    virtual void SetObjAlpha(T& obj, float alpha) const = 0;
    virtual bool AddPredicate(T& component) const {
        return !component.GetSceneObject().template GetComponent<IgnoreAlphaProcessing>();
    }

private:
    void OnRun() final {
        if (const Weak<SceneObject> root = std::exchange(_root, nullptr)) {
            for (T* component : root->GetComponentsInChildren<T>(true)) {
                if (AddPredicate(*component))
                    _list.emplace_back(component, KeptAlphaOf(*component).value_or(1));
            }
        }
        Apply(0);
        Start();
    }
    void Apply(float t) final {
        _currentAlphaStep = AlphaAt(t);
        for (const auto& [component, fullAlpha] : _list) {
            if (component) SetObjAlpha(*component, _currentAlphaStep * fullAlpha);
        }
    }
    void OnComplete() final { Apply(1); }

    Weak<SceneObject> _root;
    Targets _list;
    float _currentAlphaStep = 0;
};

extern template class AlphaChangerFuture<SpriteRenderer>;
extern template class AlphaCompositeChangerFuture<SpriteRenderer>;
extern template class AlphaCompositeChangerFuture<Image>;
extern template class AlphaCompositeChangerFuture<Text>;

class SpriteAlphaFuture final : public AlphaChangerFuture<SpriteRenderer> {
public:
    SpriteAlphaFuture(SpriteRenderer* sprite, float from, float to, float time, int loop = DefaultLoop);
    SpriteAlphaFuture(SpriteRenderer* sprite, float to, float time, int loop = DefaultLoop);

private:
    float GetInitialAlpha(const SpriteRenderer& sprite) const override;
    void SetObjAlpha(SpriteRenderer& sprite, float alpha) const override;
};

class SpriteAlphaCompositeFuture final : public AlphaCompositeChangerFuture<SpriteRenderer> {
public:
    SpriteAlphaCompositeFuture(AnySceneObject root, float from, float to, float time, int loop = DefaultLoop);

private:
    void SetObjAlpha(SpriteRenderer& sprite, float alpha) const override;
};

class UIImagesAlphaCompositeFuture final : public AlphaCompositeChangerFuture<Image> {
public:
    UIImagesAlphaCompositeFuture(AnySceneObject root, float from, float to, float time,
                                 int loop = DefaultLoop);

private:
    void SetObjAlpha(Image& image, float alpha) const override;
};

class UITextsMeshAlphaCompositeFuture final : public AlphaCompositeChangerFuture<Text> {
public:
    UITextsMeshAlphaCompositeFuture(AnySceneObject root, float from, float to, float time,
                                    int loop = DefaultLoop);

private:
    void SetObjAlpha(Text& text, float alpha) const override;
};

} // namespace Saltwake::Game
