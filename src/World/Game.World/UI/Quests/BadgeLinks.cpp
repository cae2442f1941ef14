#include "World/Game.World/UI/Quests/BadgeLinks.h"

#include "Shell/Game/Services/Badges/BadgeKinds.h"
#include "Shell/Game/Services/Badges/BadgeService.h"
#include "World/Game.World/UI/Hud/HudLinks.h"

namespace Saltwake::World {
namespace {

/// One HUD marker that follows the badge of the current service: a new player load brings a new badge.
class ServiceBadgeLink final : public IHudBadge {
public:
    using Finder = BadgeBase* (*)();

    explicit ServiceBadgeLink(Finder finder) : _finder(finder) {
        BadgeService::Started().Add({this, &ServiceBadgeLink::Follow});
    }
    ~ServiceBadgeLink() override { BadgeService::Started().Remove({this, &ServiceBadgeLink::Follow}); }

    bool State() const override {
        BadgeBase* badge = _badge.Get();
        return badge && !badge->IsDestroyed() && badge->State();
    }

private:
    void Follow(BadgeService&) {
        if (BadgeBase* old = _badge.Get()) old->Changed.Remove({this, &ServiceBadgeLink::OnChanged});
        _badge = _finder();
        if (BadgeBase* badge = _badge.Get()) badge->Changed.Add({this, &ServiceBadgeLink::OnChanged});
        Changed();
    }

    void OnChanged(bool) { Changed(); }

    Finder _finder;
    Weak<BadgeBase> _badge;
};

} // namespace

void RegisterBadgeLinks() {
    HudLinks& links = HudLinks::Instance();
    links.HeroBadge = New<ServiceBadgeLink>([]() -> BadgeBase* { return HeroMainButtonBadge::Get(); });
    links.QuestBadge = New<ServiceBadgeLink>([]() -> BadgeBase* { return QuestJournalButtonBadge::Get(); });
    links.ShopBadge = New<ServiceBadgeLink>([]() -> BadgeBase* { return ShopButtonBadge::Get(); });
}

} // namespace Saltwake::World
