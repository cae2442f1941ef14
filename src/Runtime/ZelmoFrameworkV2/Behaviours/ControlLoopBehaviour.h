#pragma once

#include "Runtime/ZelmoFrameworkV2/Behaviours/LoopBehaviour.h"

namespace Saltwake::Zelmo {

class IControllable {
public:
    virtual ~IControllable() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual void UnInitialize() = 0;
};

class IPlayable {
public:
    virtual ~IPlayable() = default;

    virtual void Pause() = 0;
    virtual void Play() = 0;
};

/// A loop behaviour that can be initialised and paused. It starts paused: its actions run only after Play.
/// Initialising and playing are independent, except that un-initialising pauses first.
class ControlLoopBehaviour : public LoopBehaviour, public virtual IControllable, public virtual IPlayable {
public:
    ControlLoopBehaviour();

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override;
    void UnInitialize() override;
    void Pause() override;
    void Play() override;

    /// A revived behaviour is paused again.
    void SetAlive() override;

protected:
    virtual void OnInitialize() {}
    virtual void OnUnInitialize() {}
    virtual void OnPause() {}
    virtual void OnPlay() {}
    void OnDrop() override;

private:
    bool _isInitialized = false;
};

/// A controllable behaviour to hold as a member, for an object that cannot derive from one.
class ControlLoopTransit final : public ControlLoopBehaviour {
public:
    Signal<> Initialized;
    Signal<> UnInitialized;
    Signal<> Paused;
    Signal<> Played;

private:
    void OnInitialize() override { Initialized(); }
    void OnUnInitialize() override { UnInitialized(); }
    void OnPause() override { Paused(); }
    void OnPlay() override { Played(); }
    void OnDrop() override;
};

} // namespace Saltwake::Zelmo
