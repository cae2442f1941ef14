#pragma once

#include "Base/Enum.h"
#include "Base/Object.h"
#include "Base/Signal.h"
#include "Shell/Game/Library.h"

#include <string>

namespace Saltwake::Game {

/// The kind prefix of a saved badge's value. Only quests are ever saved.
enum class BudgeType { Quest = 0, ItemSlot = 1 };
SALTWAKE_ENUM_NAMES(BudgeType, Quest, ItemSlot)

/// A marker of something new or now possible. The badge service sets its state; windows read it and listen.
class BadgeBase : public Object {
public:
    /// Only a badge that is saved has a key.
    explicit BadgeBase(std::string key = {}) : _key(std::move(key)) {}

    /// The new state; raised on a change, and on the very first evaluation whatever it gives.
    Signal<bool> Changed;
    Signal<BadgeBase&> Destroyed;

    const std::string& Key() const { return _key; }
    bool State() const { return _state; }
    const std::string& SerializedData() const { return _serializedData; }
    bool IsDestroyed() const { return _destroyed; }

    void CallChange(bool value);

    /// Whether a restored badge still means something.
    virtual bool Validate() { return true; }
    /// Turns it off for its listeners and takes it out of the service, once.
    virtual void Destroy();

protected:
    std::string _serializedData;

private:
    std::string _key;
    bool _destroyed = false;
    bool _prevValue = false;
    bool _first = false;
    bool _state = false;
};

} // namespace Saltwake::Game
