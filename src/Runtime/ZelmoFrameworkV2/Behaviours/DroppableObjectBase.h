#pragma once

#include "Base/Object.h"
#include "Base/Signal.h"
#include "Runtime/ZelmoFrameworkV2/Library.h"

namespace Saltwake::Futures {
class FutureWatcher;
}

namespace Saltwake::Zelmo {

/// Something whose life ends with Drop. Futures, timers and subscriptions bound to it end with it.
class IDroppableObject {
public:
    virtual ~IDroppableObject() = default;

    /// Raised once, last of all in Drop, and then emptied.
    Signal<IDroppableObject&> Dropped;

    virtual bool Alive() const = 0;
    virtual bool DropProcessing() const = 0;

    /// The futures that the drop will cancel.
    virtual FutureWatcher& Binder() = 0;

    virtual void Drop() = 0;

    /// Revives a dropped object that was kept for re-use.
    virtual void SetAlive() = 0;
};

/// The base of every game object with a lifetime: alive from construction until it is dropped. It may drop
/// itself from any of its own callbacks, and stays readable afterwards.
class DroppableObjectBase : public Object, public virtual IDroppableObject {
public:
    bool Alive() const final { return _alive; }
    bool DropProcessing() const final { return _dropProcessing; }
    FutureWatcher& Binder() final;
    void Drop() final;
    void SetAlive() override;

protected:
    /// Lets go of what the object owns. It is still alive here. An override also calls its base class's.
    ///
    /// One that throws refuses the drop: the object stays alive, as a view does that has to be let go of in
    /// another way, and a later Drop tries again. A class whose objects must end all the same says so in
    /// EndAfterFailedDrop.
    virtual void OnDrop() {}

    /// After OnDrop has thrown: lets go of what the failed drop may have left undone, and gives true when the
    /// object is then to end as if the drop had worked, before the failure goes on. It must not throw.
    virtual bool EndAfterFailedDrop() { return false; }

private:
    /// Marks it dead, cancels its futures and tells its listeners.
    void End();

    Ref<FutureWatcher> _futureWatcher;
    bool _alive = true;
    bool _dropProcessing = false;
    bool _inOnDrop = false;
};

} // namespace Saltwake::Zelmo
