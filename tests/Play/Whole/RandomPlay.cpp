#include "tests/Play/Whole/RandomPlay.h"

#include "Base/TypeName.h"
#include "Engine/Input/InputSimulator.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UISystem.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Common/Splash/SplashComponent.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/Sections/SectionBase.h"
#include "Shell/Game/Sequences/SequenceCloseButton.h"
#include "Shell/Game/Sequences/SequenceMainComponent.h"
#include "Shell/Game/Transitions/TransitionManager.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/InteractiveObjects/InteractiveObjectBase.h"
#include "World/Game.World/InteractiveObjects/InteractiveObjectButtonUIBase.h"
#include "World/Game.World/InteractiveObjects/MapPointInteractiveObjects.h"
#include "World/Game.World/InteractiveObjects/UiWindowInteractiveObject.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::Play {
namespace {

/// How long the curtain may stay before the game counts as stuck.
constexpr float CurtainPatience = 30;
/// How long the hero walks towards an object before it gives up (a wall, a gap, a ladder in the way).
constexpr float WalkPatience = 20;
/// A hero that got no closer than this in that much time is stuck, and the walk ends.
constexpr float StuckTime = 2;
constexpr float StuckDistance = 0.25f;
/// How long it reads a comic before it holds the close button, and how long a comic may stay after that
/// before the game counts as stuck.
constexpr float ComicStay = 6;
constexpr float ComicPatience = 30;

/// Buttons that end the game, which is not what a soak looks for.
bool EndsTheGame(const SceneObject& object) {
    const std::string path = object.Path();
    return path.ends_with("/ExitButton") && path.find("MainMenu") != std::string::npos;
}

bool CurtainIsDown() {
    return SplashComponent::Instance().CanvasDisabled();
}

/// The hero of the play section, while there is one.
const World::CharacterView* TheHero() {
    const auto level = Locator::Resolve<World::WorldLevelData>();
    const World::CharacterView* hero = level ? level->Hero() : nullptr;
    return hero && hero->View() ? hero : nullptr;
}

/// The comic on show, which holds the game's loops, and so the hero, still until it is closed.
const SequenceMainComponent* TheComic() {
    const SequenceMainComponent* comic = Scenes::FindComponent<SequenceMainComponent>();
    return comic && !comic->IsClosed() ? comic : nullptr;
}

std::optional<SectionName> PlaySection() {
    const SectionName name = TransitionManager::CurrentActive();
    const SectionBase* section = ActiveSections::FindSection(name);
    if (!section || !section->Initialized() || section->DeInitializing()) return std::nullopt;
    return name;
}

} // namespace

Vector2 RandomPlay::AnyPoint() {
    return {Uniform(0, float(PlayDriver::DefaultScreen.x)), Uniform(0, float(PlayDriver::DefaultScreen.y))};
}

void RandomPlay::PlayFor(float seconds) {
    const float end = Time::Now() + seconds;
    while (Time::Now() < end) Act();
}

void RandomPlay::Note(std::string action) {
    _last.push_back(fmt::format("{:.1f} s: {}", Time::Now(), action));
    if (_last.size() > 8) _last.pop_front();
}

std::string RandomPlay::LastActions() const {
    std::string text;
    for (const std::string& action : _last) text += action + "\n";
    // And where that left the game, which tells a player that is stuck from a game that is.
    const World::CharacterView* hero = TheHero();
    const std::optional<SectionName> section = PlaySection();
    text += fmt::format("Now {:.1f} s in {}, {} windows open{}{}\n", Time::Now(),
                        section ? EnumName(*section) : "no section", UIManager::Instance().Windows().size(),
                        hero ? fmt::format(", the hero at {:.1f}", hero->View()->Position().x) : "",
                        TheComic() ? ", a comic on show" : "");
    return text;
}

void RandomPlay::Act() {
    const float roll = Uniform(0, 1);
    if (ReadTheComic()) {
    } else if (roll < 0.40f) TapAButton();
    else if (roll < 0.50f) {
        const Vector2 point = AnyPoint();
        Note(fmt::format("tap at {:.0f}, {:.0f}", point.x, point.y));
        _game.TapAt(point);
        ++_tally.Taps;
    } else if (roll < 0.55f) {
        const Vector2 point = AnyPoint();
        Note(fmt::format("hold at {:.0f}, {:.0f}", point.x, point.y));
        _game.TapAt(point, Uniform(0.3f, 2.5f));
        ++_tally.Holds;
    } else if (roll < 0.60f) {
        Note("drag");
        _game.Drag(AnyPoint(), AnyPoint(), Uniform(0.1f, 1));
        ++_tally.Drags;
    } else if (roll < 0.70f) WalkToAnObject();
    else PlayTheHero();
    Wait(Uniform(0, 0.5f));
    NoteWindows();

    const float now = Time::Now();
    if (CurtainIsDown()) _curtainDownAt = now;
    else if (now - _curtainDownAt > CurtainPatience)
        throw PlayError(fmt::format("The curtain has stayed for {} s", CurtainPatience));
    const std::optional<SectionName> section = PlaySection();
    if (section != _section) {
        _section = section;
        _sectionSince = now;
        if (section) ++_tally.Sections[EnumName(*section)];
    }
    if (section && now - _sectionSince > _sectionStay) SailSomewhere();
}

bool RandomPlay::ReadTheComic() {
    const float now = Time::Now();
    if (!TheComic()) {
        _comicSince.reset();
        return false;
    }
    if (!_comicSince) _comicSince = now;
    // Taps, holds and drags scroll it for a while; then it is held shut, as a player would.
    if (now - *_comicSince < ComicStay) return false;
    if (now - *_comicSince > ComicStay + ComicPatience)
        throw PlayError(
            fmt::format("The comic has stayed for {} s after its close button was held", ComicPatience));
    if (!_game.IsShown("_CloseButton")) return false;
    Note("hold the comic's close button");
    ++_tally.Holds;
    _game.Hold("_CloseButton", SequenceCloseButton::HoldSeconds + 0.3f);
    return true;
}

void RandomPlay::TapAButton() {
    std::vector<std::pair<SceneObject*, Vector2>> shown;
    for (Button* button : Scenes::FindComponents<Button>()) {
        SceneObject& object = button->GetSceneObject();
        if (!button->IsInteractable() || EndsTheGame(object)) continue;
        const UISystem::TapPoint tap = UISystem::Instance().FindTapPoint(object);
        if (tap.Point) shown.emplace_back(&object, *tap.Point);
    }
    if (shown.empty()) return Wait(0.2f);
    const auto [object, point] = shown[Below(int(shown.size()))];
    ++_tally.Tapped[object->Name()];
    Note("button " + object->Path());
    ++_tally.Buttons;
    // Most taps are quick; some hold, as the buttons that fill a ring ask.
    _game.TapAt(point, Chance(0.1f) ? Uniform(0.5f, 2.5f) : PlayDriver::FrameTime);
}

void RandomPlay::PlayTheHero() {
    static constexpr std::string_view Moves[] = {"A", "D", "W", "S"};
    static constexpr std::string_view Presses[] = {"Space", "Alt", "Alt", "Q", "Shift", "1", "2", "3", "4"};
    ++_tally.Keys;
    Note("keys");
    const std::string_view move = Moves[Below(4)];
    InputSimulator::KeyDown(move);
    const int presses = Below(5);
    for (int i = 0; i < presses; ++i) {
        _game.PressKey(Presses[Below(std::size(Presses))], Uniform(0.05f, 0.6f));
        Wait(Uniform(0, 0.4f));
    }
    Wait(Uniform(0.1f, 1.5f));
    InputSimulator::KeyUp(move);
    _game.Step();
}

void RandomPlay::WalkToAnObject() {
    // Half the walks go to an object that opens a window, of which a place has only a few among its doors,
    // portals and people; one not used yet first.
    const bool toAWindow = Chance(0.5f);
    std::vector<Weak<World::InteractiveObjectBase>> objects;
    std::vector<Weak<World::InteractiveObjectBase>> unused;
    for (World::InteractiveObjectBase* object : Scenes::FindComponents<World::InteractiveObjectBase>()) {
        if (toAWindow && !Is<World::UiWindowInteractiveObject>(object)) continue;
        objects.emplace_back(object);
        if (!_used.contains(object->GetSceneObject().Path())) unused.emplace_back(object);
    }
    if (toAWindow && !unused.empty()) objects = std::move(unused);
    if (!CurtainIsDown() || TheComic() || !TheHero() || objects.empty()) return PlayTheHero();
    const Weak<World::InteractiveObjectBase> target = objects[Below(int(objects.size()))];
    const float x = target->GetSceneObject().Position().x;
    Note(fmt::format("walk to {}", target->GetSceneObject().Path()));
    ++_tally.Walks;
    // With the keys, turning back when it walked past. It gives up on a hero that gets no closer, and on an
    // object that it cannot reach in time.
    std::string_view held;
    const float giveUp = Time::Now() + WalkPatience;
    float checkAt = Time::Now() + StuckTime;
    float closest = std::numeric_limits<float>::max();
    float closestAtCheck = closest;
    bool reached = false;
    while (Time::Now() < giveUp && target && CurtainIsDown() && !TheComic()) {
        const World::CharacterView* hero = TheHero();
        if (!hero) break;
        const float away = x - hero->View()->Position().x;
        if (std::abs(away) < target->Distance() * 0.7f) {
            reached = true;
            break;
        }
        closest = std::min(closest, std::abs(away));
        if (Time::Now() >= checkAt) {
            if (closestAtCheck - closest < StuckDistance) {
                Note("the hero got no closer");
                break;
            }
            closestAtCheck = closest;
            checkAt = Time::Now() + StuckTime;
        }
        const std::string_view key = away > 0 ? "D" : "A";
        if (key != held) {
            if (!held.empty()) InputSimulator::KeyUp(held);
            InputSimulator::KeyDown(key);
            held = key;
        }
        _game.Step();
    }
    if (!held.empty()) InputSimulator::KeyUp(held);
    // One that it could not reach is not sought first again.
    if (!reached && target) _used.insert(target->GetSceneObject().Path());
    _game.Wait(0.2f);
    // Mostly it uses what it came for: a button that the objects near the hero offer.
    if (!Chance(0.8f)) return;
    std::vector<Vector2> offered;
    for (const World::InteractiveObjectButtonUIBaseView* view :
         Scenes::FindComponents<World::InteractiveObjectButtonUIBaseView>()) {
        const Engine::Button* button = view->Button.Get();
        if (!button || !button->IsInteractable()) continue;
        const UISystem::TapPoint tap = UISystem::Instance().FindTapPoint(button->GetSceneObject());
        if (tap.Point) offered.push_back(*tap.Point);
    }
    if (offered.empty()) return;
    if (target) _used.insert(target->GetSceneObject().Path());
    Note("use what the object offers");
    ++_tally.Buttons;
    _game.TapAt(offered[Below(int(offered.size()))]);
}

void RandomPlay::NoteWindows() {
    std::set<const std::type_info*> now;
    for (const Ref<WindowInfo>& window : UIManager::Instance().Windows()) {
        now.insert(&window->Type);
        if (!_windows.contains(&window->Type)) ++_tally.Windows[TypeName(window->Type)];
    }
    _windows = std::move(now);
}

void RandomPlay::SailSomewhere() {
    // Not behind the curtain, nor over a comic, which holds the loops still.
    if (!CurtainIsDown() || Scenes::FindComponent<SequenceMainComponent>()) return;
    // Nor while the game is on its way elsewhere by itself: a boat that was just taken lands a moment later,
    // and only then does the curtain close.
    _game.Wait(World::BoatPointInteractiveObjectButtonUI::BoatingTime + 0.5f);
    if (!CurtainIsDown() || PlaySection() != _section) return;
    // From a shuffled bag of every place, so that each has its turn soon.
    if (_bag.empty()) {
        for (const Place& place : EveryPlace) _bag.push_back(place.MapPoint);
        std::ranges::shuffle(_bag, _random);
    }
    const std::string_view next = _bag.back();
    _bag.pop_back();
    Note(fmt::format("sail to {}", next));
    GoTo(_game, next);
    ++_tally.Voyages;
    _sectionSince = Time::Now();
}

void RandomPlay::Wait(float seconds) {
    _game.Wait(seconds);
}

} // namespace Saltwake::Play
