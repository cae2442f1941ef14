#include "World/Game.World/UI/Quests/BadgeLinks.h"

#include "Shell/Game/Services/Badges/BadgeKinds.h"
#include "Shell/Game/Services/Badges/BadgeService.h"
#include "World/Game.World/UI/Hud/HudLinks.h"
#include "World/Game.World/UI/Quests/QuestBadges.h"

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

/// The marker of one badge that the service has now, for a window's entry or tab. It lasts as long as the
/// window holds it, and a destroyed badge reads as off.
class BadgeLink final : public IHudBadge {
public:
    explicit BadgeLink(BadgeBase& badge) : _badge(&badge) {
        badge.Changed.Add(Delegate<void(bool)>::Weakly(Ref<BadgeLink>(this), &BadgeLink::OnChanged));
    }

    bool State() const override {
        BadgeBase* badge = _badge.Get();
        return badge && !badge->IsDestroyed() && badge->State();
    }

private:
    void OnChanged(bool) { Changed(); }

    Weak<BadgeBase> _badge;
};

Ref<IHudBadge> LinkTo(BadgeBase* badge) {
    if (!badge || badge->IsDestroyed()) return nullptr;
    return New<BadgeLink>(*badge);
}

} // namespace

void RegisterBadgeLinks() {
    HudLinks& links = HudLinks::Instance();
    links.HeroBadge = New<ServiceBadgeLink>([]() -> BadgeBase* { return HeroMainButtonBadge::Get(); });
    links.QuestBadge = New<ServiceBadgeLink>([]() -> BadgeBase* { return QuestJournalButtonBadge::Get(); });
    links.ShopBadge = New<ServiceBadgeLink>([]() -> BadgeBase* { return ShopButtonBadge::Get(); });

    QuestBadges& quests = QuestBadges::Instance();
    quests.FindQuest = [](Trigger& quest) { return LinkTo(QuestButtonBadge::Find(quest)); };
    quests.FindCategory = [](QuestType type) { return LinkTo(QuestCategoryButtonBadge::Find(type)); };
    quests.DestroyQuest = [](Trigger& quest) {
        if (QuestButtonBadge* badge = QuestButtonBadge::Find(quest)) badge->Destroy();
    };
}

} // namespace Saltwake::World
