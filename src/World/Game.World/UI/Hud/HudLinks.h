#pragma once

#include "Base/OrderedMap.h"
#include "Base/Signal.h"
#include "World/Game.World/Library.h"
#include "World/Game.World/UI/Hud/WorldScreenTypes.h"

#include <functional>

namespace Saltwake::Game {
class UIObjectBase;
}

namespace Saltwake::World {

/// The big windows that the HUD's buttons and the main menu open. They belong to features above the world, so
/// the application hands them in; a button whose window nobody has registered does nothing.
class IHudWindows : public Object {
public:
    // Each opens its window through `UIManager::CreateWindow`, and says whether one was opened.
    virtual bool OpenCharacter() = 0;
    virtual bool OpenInventory() = 0;
    virtual bool OpenQuests() = 0;
    virtual bool OpenShop() = 0;
    virtual bool OpenCreateParty() = 0;
    virtual bool OpenComics() = 0;
};

/// A new-content marker of a button.
class IHudBadge : public Object {
public:
    virtual bool State() const = 0;
    Signal<> Changed;
};

/// Where the HUD meets what lies above it or beside it. The application and the neighbouring HUD features
/// fill it in before the world section starts, and it lasts as long as the application.
struct HudLinks {
    /// The global categories of a scripted dialog's start and finish, which its component raises.
    static const std::string& DialogStart();
    static const std::string& DialogFinish();

    using PartFactory = std::function<Ref<UIObjectBase>()>;

    static HudLinks& Instance();

    Ref<IHudWindows> Windows;

    // The badges of the character, quests and shop buttons; without one a marker stays off.
    Ref<IHudBadge> HeroBadge;
    Ref<IHudBadge> QuestBadge;
    Ref<IHudBadge> ShopBadge;

    /// The parts of the world screen that other features make: the hero select, the quest HUD, the buttons of
    /// interactive objects and the health bar panel. A flag without one has no part.
    OrderedMap<WorldScreenTypes, PartFactory> Parts;

    /// The tracked quests' notifications, which the notice area hosts. They are held back while a banner
    /// of the notice area shows. Without it the area hosts none.
    struct QuestNotifications {
        std::function<Ref<UIObjectBase>()> Create;
        std::function<void(UIObjectBase&, bool show)> Show;
        std::function<void(UIObjectBase&)> Suspend;
        std::function<void(UIObjectBase&)> Resume;
    } QuestNotifications;
};

} // namespace Saltwake::World
