#include "tests/Play/Whole/RandomPlay.h"

#include "Base/ScopeExit.h"
#include "Base/TypeName.h"
#include "Engine/Input/InputSimulator.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/DropDown.h"
#include "Engine/UI/PointerTrigger.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UISystem.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/Encounters/EncounterRoom.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Heroes/HeroHospital.h"
#include "Model/Game.Models/Levels/RoomDescription.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/EncounterMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Parties/HeroParty.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Common/Splash/SplashComponent.h"
#include "Shell/Game/Screens/NotificationOverlayUI.h"
#include "Shell/Game/Screens/NotificationsComponent.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/Sections/SectionBase.h"
#include "Shell/Game/Sequences/SequenceCloseButton.h"
#include "Shell/Game/Sequences/SequenceMainComponent.h"
#include "Shell/Game/Transitions/TransitionManager.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Dialogs/DialogComponent.h"
#include "World/Game.World/InteractiveObjects/InteractiveObjectBase.h"
#include "World/Game.World/InteractiveObjects/InteractiveObjectButtonUIBase.h"
#include "World/Game.World/InteractiveObjects/InteractiveObjectsUI.h"
#include "World/Game.World/InteractiveObjects/MapPointInteractiveObjects.h"
#include "World/Game.World/InteractiveObjects/UiWindowInteractiveObject.h"
#include "World/Game.World/Level/ZakZakInteractiveObject.h"
#include "World/Game.World/UI/Hud/ConsumablesSlotsUI.h"
#include "World/Game.World/UI/Hud/WorldScreenTypes.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.WorldLocation/LocationEntrance.h"
#include "World/Game.WorldShip/Chart/ShipMapMode.h"
#include "tests/Play/Support/ChartDrag.h"
#include "tests/Play/Support/HeldKey.h"
#include "tests/World/Support/RoomWalker.h"

#include <fmt/ranges.h>
#include <ranges>
#include <regex>

namespace Saltwake::Play {
namespace {

/// How long the curtain may stay before the game counts as stuck.
constexpr float CurtainPatience = 30;
/// After this many voyages in a row that failed on the way to a place, it is sailed for only at its turn.
constexpr int VoyageRetries = 2;
/// How long the hero walks towards an object before it gives up (a wall, a gap, a ladder in the way).
constexpr float WalkPatience = 20;
/// A hero that got no closer than this in that much time is stuck, and the walk ends.
constexpr float StuckTime = 2;
constexpr float StuckDistance = 0.25f;
/// How long it reads a comic before it holds the close button, and how long a comic may stay after that
/// before the game counts as stuck.
constexpr float ComicStay = 6;
constexpr float ComicPatience = 30;

/// How far the hero stays from an enemy that it fights, and how far it sees one to go for.
constexpr float FightReach = 1.2f;
constexpr float FightSight = 12;
/// Below this share of its health a hero of the party counts as hurt, and is healed before a fight that it
/// means to win.
constexpr float HurtHealth = 0.6f;
/// The place whose healer heals the party.
constexpr std::string_view HealersPlace = "1";
/// Below this share of its health the hero drinks from a slot that heals, at most once in that many seconds.
constexpr float LowHealth = 0.35f;
constexpr float DrinkPause = 9;
/// How long what came up for the first time has its controls tried first, and how much more often.
constexpr float FocusTime = 20;
constexpr float FocusWeight = 4;
/// How long it takes to clear a room of an encounter before it goes on regardless, and to reach a door.
constexpr float ClearingPatience = 20;
constexpr float DoorPatience = 25;

/// How much more often a way on from a room of an encounter that leads towards what it has not seen of the
/// floor, or to the exit that it has seen, is chosen than one never made for, at the start.
constexpr float OnwardWeight = 4;
/// How much more often a way on from a room is chosen than one on the side that faces the floor's start, as
/// a player who knows where the floor begins looks for its exit beyond.
constexpr float AwayWeight = 3;
/// How much more often a control on the way to a window that has not come up yet is chosen than one never
/// used, and after how many uses of it that has halved.
constexpr float WayWeight = 4;
constexpr float WayPatience = 8;
/// After this long in windows, where the place has an object not seen yet, a window's closers weigh as much
/// as when they were new, and more after that.
constexpr float WindowPatience = 30;
/// And anywhere, after this long in windows in which nothing has come up for the first time.
constexpr float StalePatience = 20;
/// The longer it has played, the more eagerly it seeks what it has not met yet: once more each this many
/// seconds of the game's time.
constexpr float EagernessTime = 300;
/// It seeks a fall that has not come once it is more eager than this, after `EagernessTime` of play.
constexpr float FallEagerness = 2;

/// The window of a defeat, which a way seeks by a fall.
constexpr std::string_view DefeatWindow = "DefeatWindowUI";

/// A window that opens only a few steps in, and the controls on the way to it, as parts of their paths in
/// order ("*" stands for anything between): a player who has heard of it looks for it, rather than happens
/// upon it. Where the way begins in the window of one of the place's objects, `Object` is that window, and
/// the object counts as unseen until the way's window has come up.
struct Way {
    std::string_view Window;
    std::vector<std::string_view> Controls;
    std::string_view Object = {};
    /// A way that would end what another window closes is sought only once that one has come up.
    std::string_view After = {};
    /// A way that is a voyage to the encounter of this map point, where it stays a good while and fights.
    std::string_view Place = {};
    /// A way that begins on the HUD of an encounter, and nowhere else: the fight that it came for does not
    /// put it out of favour there.
    bool InEncounters = false;
};

const std::vector<Way>& Ways() {
    static constexpr std::string_view Hero = "/CharacterButton";
    static const std::vector<Way> ways = {
        {"CharacterWindowUI", {Hero}},
        {"EquipmentWindowUI", {Hero, "CharacterWindow/*EquipItemsContainer/*SlotButton"}},
        // The captain's passive skill, which is not the one chosen first, has a grade to take; the window
        // shows the hero at the helm, who may be one that the summoning brought, so the heroes' list is on
        // the way.
        {"SkillUpgradeOverlayUI",
         {Hero, "CharacterWindow/*HeroesContent/*SlotButton", "CharacterWindow/*/SkillsButton",
          "SkillsUpgrade/*SkillsContent/*Button", "SkillsUpgrade/*/UpgradeButton"}},
        {"HeroUpgradeOverlayUI",
         {Hero, "CharacterWindow/*HeroesContent/*SlotButton", "CharacterWindow/*Info/Buttons/UpgradeButton",
          "HeroUpgrade/*/UpgradeHeroButton"}},
        {"InventoryUseConsumableWindowUI",
         {"/InventoryButton", "InventoryWindow/*/ConsumableButton", "InventoryWindow/*CellsContent/*Button",
          "InventoryWindow/*/UseButton"}},
        {"InventoryDeleteConfirmWindowUI",
         {"/InventoryButton", "InventoryWindow/*CellsContent/*Button", "InventoryWindow/*/DeleteButton",
          "InventoryDeleteBlock/*Button"}},
        {"CreatePartyWindowUI", {"/MainMenuButton", "MainMenu/*/CreateTeamButton"}},
        {"ComicsWindowUI", {"/MainMenuButton", "MainMenu/*/ArchiveButton"}},
        // The keys of a summoning, and the bonus that ten of them bring, give souls that call new heroes.
        {"NewHeroOverlayUI",
         {"/ShopButton", "ShopWindow/*/SummoningButton", "ShopWindow/*BigGachaBlock/*Button",
          "GachaWindow/*/Open1Button", "GachaWindow/*/Open10Button", "KeyBuyOverlay/*Button",
          "RewardOverlay/*ConfirmButton"}},
        {"KeyBuyOverlayUI",
         {"/ShopButton", "ShopWindow/*/SummoningButton", "ShopWindow/*BigGachaBlock/*Button",
          "GachaWindow/*/Open10Button"}},
        {"EnchantmentOverlaySuccessUI",
         {"EnchantmentWindow/*ItemsContainer/*Button", "EnchantmentWindow/*CreateButton"},
         "EnchantmentWindowUI"},
        // The deck editor's Build offers what waits in the hold, the cabin first, to be placed on the deck,
        // where its door then opens the cabin.
        {"NewBuildingUI", {"Actions/BuildButton"}, "EnterEditModeInteractiveObject"},
        {"ApplyBuildingOverlayUI",
         {"Actions/BuildButton", "NewBuilding/*BuildButton"},
         "EnterEditModeInteractiveObject"},
        {"CabinWindowUI",
         {"Actions/BuildButton", "NewBuilding/*BuildButton", "ApplyBuildingPosition/*ApproveButton"},
         "EnterEditModeInteractiveObject"},
        // A quest's reward in gold or another currency tells what it is.
        {"SharedPriceInfoOverlayUI", {"/QuestsButton", "QuestsListWindow/*ResourcesContainer/*Button"}},
        // The settings' notices: another language asks before the game restarts in it, the account's
        // deletion warns first, and the sign-in, which the platform lacks here, tells that it failed.
        {"ApproveOverlayUI",
         {"/MainMenuButton", "MainMenu/*/SettingsButton", "SettingsWindow/*/LangDropdown",
          "SettingsWindow/*/LangDropdown/*Option"}},
        {"WarningOverlayUI",
         {"/MainMenuButton", "MainMenu/*/SettingsButton", "SettingsWindow/*/DeleteAccButton"}},
        {"InfoOverlayUI",
         {"/MainMenuButton", "MainMenu/*/SettingsButton", "SettingsWindow/*/AddGoogleButton"}},
        // The small map of an encounter opens the full one.
        {"FullMiniMapUI", {"/ShowFullMapButton"}, {}, {}, {}, true},
        // The chart, an entry of the menu, shows the foes of the place under its sight.
        {"EnemyInfoOverlayUI",
         {"/MainMenuButton", "/ShipMapButton", "ShipMapWindow/*EnemiesContainer/*SlotButton"}},
        // Running away ends the encounter before its exit.
        {"RunAwayWindowUI", {"RunAwayButton/Button"}, {}, "VictoryWindowUI"},
        // The first encounter's rooms, crossed to its exit, end in its victory; and so do the vault's first
        // floor's, to its stair up, which a voyage reaches (no voyage goes back to the first encounter).
        {"VictoryWindowUI", {}, {}, {}, "tutorial"},
        {"VictoryWindowUI", {}, {}, {}, "vault1"},
        // The lighthouse under Beacon Head, whose keeper is more than the captain can take on her own, ends
        // in a defeat.
        {DefeatWindow, {}, {}, "VictoryWindowUI", "lighthouse"},
    };
    return ways;
}

/// The way's window has not come up, and the one that it waits for has.
bool IsOpen(const Way& way, const RandomPlay::Tally& tally) {
    return !tally.Windows.contains(std::string(way.Window)) &&
           (way.After.empty() || tally.Windows.contains(std::string(way.After)));
}

/// How many ways to a window that has not come up yet begin on a button of the HUD: in an encounter those
/// that only its HUD offers (its small map); elsewhere the others, but the main menu's, whose entries have a
/// favour of their own.
int WaysFromTheHud(const RandomPlay::Tally& tally, bool encounter) {
    return int(std::ranges::count_if(Ways(), [&](const Way& way) {
        if (!IsOpen(way, tally) || way.Controls.empty() || !way.Controls.front().starts_with('/'))
            return false;
        return encounter ? way.InEncounters : !way.InEncounters && way.Controls.front() != "/MainMenuButton";
    }));
}

/// The places that its voyages go to, which between them open every play section: the deck, the town, the
/// strand, the grotto behind it and the vault.
constexpr std::string_view Destinations[] = {"ship", "1", "driftwood", "smugglers", "vault"};

/// The way into an encounter of the chart: from the place at its cell, by the button of an object there;
/// into a floor of a dungeon then by the floor's slot in the window that the button opens.
struct Door {
    std::string_view Encounter;
    std::string_view Place;
    std::string_view Button;
    std::string_view Slot = {};
};
constexpr Door Doors[] = {
    {"smugglers", "driftwood", "EnterInteractiveObjectButton/Button"},
    {"lighthouse", "beacon", "EnterInteractiveObjectButton/Button"},
    {"vault1", "vault", "Use/Button", "DungeonEntranceWindow/Slot1/SlotButton"},
};

/// Where the object that opens a door stands, in the place's section.
std::optional<Vector2> DoorOf(const Door& door) {
    for (World::InteractiveObjectBase* object : Scenes::FindComponents<World::InteractiveObjectBase>()) {
        if (!object->GetSceneObject().IsActiveInHierarchy()) continue;
        const auto* opener = As<World::UiWindowInteractiveObject>(object);
        const bool opens =
            door.Slot.empty()
                ? As<WorldLocation::LocationToEncounterInteractiveObject>(object) != nullptr
                : opener && opener->WindowType() == World::UiWindowType::DungeonEntranceWindowUI;
        if (opens) return Vector2(object->GetSceneObject().Position());
    }
    return std::nullopt;
}

/// The key of the map point that the player is at.
std::string_view Here(GameDriver& game) {
    return Deref(Player::GetCurrentMapPoint(game.GetPlayer()).Current()).Key();
}

/// The path has the parts of `pattern` in that order.
bool Matches(std::string_view path, std::string_view pattern) {
    size_t at = 0;
    for (const auto part : std::views::split(pattern, '*')) {
        const std::string_view piece(part.begin(), part.end());
        at = path.find(piece, at);
        if (at == path.npos) return false;
        at += piece.size();
    }
    return true;
}

/// Buttons that close what they stand in, and the one that runs from an encounter. Tapped as often as the
/// rest, they would close most windows before what is inside them had its turn, and end most encounters
/// before their exit.
bool Closes(const SceneObject& object) {
    static constexpr std::string_view Closers[] = {
        "CloseButton",           "BackButton",          "CancelButton", "BackgroundButton", "Veil",
        "TransparentBackButton", "RunAwayButton/Button"};
    const std::string path = object.Path();
    // And those named for what they close, as the cabin's legend's.
    const std::string_view name = object.Name();
    return (name.starts_with("Close") && name.ends_with("Button")) ||
           std::ranges::any_of(Closers, [&](std::string_view closer) { return path.ends_with(closer); });
}

/// Buttons that end the game or wipe the captain, which is not what a soak looks for: the main menu's exit,
/// and the yes to the second question before the settings delete the account (the first is asked).
bool EndsTheGame(const SceneObject& object) {
    const std::string path = object.Path();
    if (path.ends_with("/ExitButton") && path.find("MainMenu") != std::string::npos) return true;
    if (!path.ends_with("/OkButton")) return false;
    const auto* overlay = object.GetComponentInParent<NotificationOverlayUIView>();
    return overlay && overlay->Text &&
           overlay->Text->GetText() == NotificationsComponent::GetText(MessageType::DeleteAcc2).Text;
}

/// The chart's buttons that set the ship's course: its own Go, and the one of a place's panel.
bool SetsACourse(const SceneObject& object) {
    const std::string path = object.Path();
    return path.ends_with("ShipMapWindow/GoButton") || path.ends_with("InfoIsland/Body/GoToButton");
}

/// The windows that the main menu's entries open, by the entries' buttons.
constexpr std::pair<std::string_view, std::string_view> MenuEntries[] = {
    {"CharacterButton", "CharacterWindowUI"}, {"CreateTeamButton", "CreatePartyWindowUI"},
    {"InventoryButton", "InventoryWindowUI"}, {"QuestsButton", "QuestsWindowUI"},
    {"ArchiveButton", "ComicsWindowUI"},      {"ShopButton", "ShopWindowUI"},
    {"ShipMapButton", "ShipMapWindowUI"},     {"SettingsButton", "SettingsWindowUI"}};

/// The button that runs from an encounter.
bool RunsAway(const SceneObject& object) {
    return object.Path().ends_with("RunAwayButton/Button");
}

/// The button that a tap there would press, if any.
const SceneObject* ButtonAt(Vector2 point) {
    for (const SceneObject* object = UISystem::Instance().HitTest(point).Target; object;
         object = object->Parent())
        if (object->GetComponent<Button>()) return object;
    return nullptr;
}

/// A control's path without the numbers that tell cells of a list and copies apart, so that using one of
/// them counts for all.
std::string ControlKey(const SceneObject& object) {
    std::string key = object.Path();
    std::erase_if(key, [](char c) { return c >= '0' && c <= '9'; });
    return key;
}

/// The class of the window that an object's button opens, as the stack names it.
std::string WindowOf(const World::UiWindowInteractiveObject& object) {
    const World::UiWindowType type = object.WindowType();
    return type == World::UiWindowType::BoilerWindow ? "BoilerWindowUI" : std::string(EnumName(type));
}

/// What an object is, for the choice of where to walk: the window that it opens, or its class.
std::string KindOf(const World::InteractiveObjectBase& object) {
    if (const auto* opener = As<World::UiWindowInteractiveObject>(&object)) return WindowOf(*opener);
    return TypeName(typeid(object));
}

/// The UI objects outside the stack that are windows, and hold the hero still while they are up: the main
/// menu, the settings, the encounter's full map, and the lessons after a fall and before a warp gate.
bool IsAWindowOutsideTheStack(const IUIObject& object) {
    static constexpr std::string_view Windows[] = {"MainMenuUI", "SettingsWindowUI", "FullMiniMapUI",
                                                   "DeathTutorialOverlay", "PortalTutorialOverlay"};
    return std::ranges::find(Windows, TypeName(typeid(object))) != std::end(Windows);
}

/// The window on top of the stack, if one is open.
const SceneObject* TopWindow() {
    const auto& windows = UIManager::Instance().Windows();
    const auto top =
        std::ranges::max_element(windows, {}, [](const Ref<WindowInfo>& one) { return one->Order; });
    return top == windows.end() ? nullptr : &(*top)->Window->GetSceneObject();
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

/// The section of play that is on show: not the start screen, to which a change of the language goes back.
std::optional<SectionName> PlaySection() {
    const SectionName name = TransitionManager::CurrentActive();
    if (name == SectionName::Start) return std::nullopt;
    const SectionBase* section = ActiveSections::FindSection(name);
    if (!section || !section->Initialized() || section->DeInitializing()) return std::nullopt;
    return name;
}

/// The way whose end it came to the encounter for, if it is in one.
const Way* SoughtHere(GameDriver& game, const RandomPlay::Tally& tally) {
    if (PlaySection() != SectionName::Encounter) return nullptr;
    const std::string_view here = Here(game);
    const auto way =
        std::ranges::find_if(Ways(), [&](const Way& one) { return one.Place == here && IsOpen(one, tally); });
    return way == Ways().end() ? nullptr : &*way;
}

/// A hero of the party is hurt: a fallen one rises with almost nothing, and nothing heals by itself.
bool Hurt(GameDriver& game) {
    const HeroParty& party = game.GetPlayer().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty).Current();
    return std::ranges::any_of(party.GetAll(), [](const Hero* hero) {
        return hero && float(hero->Health()) < HurtHealth * float(hero->MaxHealth());
    });
}

/// The healer heals now: the rest after its last healing is over.
bool HealerReady(GameDriver& game) {
    return game.GetPlayer().GetChild<HeroHospital>(BlEntityId::Hospital).LastMs() == 0;
}

bool IsTheHealer(const World::InteractiveObjectBase& object) {
    return As<World::ZakZakInteractiveObject>(&object) != nullptr;
}

/// The ways on from a room of an encounter: the doors that lead to a neighbour, and its teleport.
std::vector<RandomPlay::RoomWay> WaysOn(const EncounterRoom& room) {
    std::vector<RandomPlay::RoomWay> ways;
    for (const Checker::DoorSide& side : Checker::DoorSides) {
        const std::vector<RoomDoor>* doors = room.Description.Doors.Find(side.Name);
        if (!doors) continue;
        for (const RoomDoor& door : *doors)
            if (std::ranges::find(room.UsedDoors, Vector2Int{door.X, door.Y}) != room.UsedDoors.end())
                ways.push_back({&side, door});
    }
    const RawNode marks = room.Description.Node().GetNode("marks");
    if (marks.HasKey("Teleport")) {
        const RawNode cell = marks.GetNode("Teleport");
        ways.push_back({nullptr, {.X = cell.GetNode(0).ToInt(), .Y = cell.GetNode(1).ToInt()}});
    }
    return ways;
}

bool HasAnExit(const EncounterRoom& room) {
    return room.Description.Node().GetNode("marks").HasKey("ExitPoint");
}

/// The middle of a room, in the cells of the encounter's grid (y grows downward).
Vector2 MiddleOf(const EncounterRoom& room) {
    const RoomDescription& description = room.Description;
    return {float(room.X + description.XOffset) + float(description.Width) / 2,
            float(room.Y + description.YOffset) + float(description.Height) / 2};
}

/// Which of the ways on from a room lie on its side that faces the floor's start room, the one that the
/// minimap shows as where the floor begins: none in the start room itself, nor a teleport.
std::vector<bool> TowardsTheStart(const Encounter& encounter, const EncounterRoom& room,
                                  std::span<const RandomPlay::RoomWay> ways) {
    std::vector<bool> back(ways.size(), false);
    if (encounter.Rooms().empty() || encounter.Rooms().front().Get() == &room) return back;
    const Vector2 towards = MiddleOf(*encounter.Rooms().front()) - MiddleOf(room);
    const auto facing = [&](const Checker::DoorSide& side) {
        return float(side.Outward.first) * towards.x + float(side.Outward.second) * towards.y;
    };
    const Checker::DoorSide& nearest = *std::ranges::max_element(Checker::DoorSides, {}, facing);
    for (size_t i = 0; i < ways.size(); ++i) back[i] = ways[i].Side && ways[i].Side->Name == nearest.Name;
    return back;
}

/// A way on from a room: the room's place and the door's cell.
std::array<int, 4> DoorKey(const EncounterRoom& room, const RoomDoor& door) {
    return {room.X, room.Y, door.X, door.Y};
}

} // namespace

bool IsAStatedRefusal(const std::string& error) {
    static const std::regex Refusals[] = {
        // The platform's sign-in, asked for by the settings' account buttons, is not there: the sign-in
        // error notice is shown.
        std::regex("^Ошибка аутентификации: "),
        std::regex("^GetAuthKey cancelled$"),
        // Parties and gear change only aboard or in a town: elsewhere the model refuses and the tap ends
        // there.
        std::regex("HeroParty::(Set|Unset)PartyMember/Not on ship"),
        std::regex("ItemSlot::(Equip|UnEquip|Exchange)/Is not safe place"),
    };
    return std::ranges::any_of(Refusals,
                               [&](const std::regex& known) { return std::regex_search(error, known); });
}

bool RandomPlay::AWindowIsUp() const {
    const UIManager& ui = UIManager::Instance();
    // A dialog, too, holds the hero until its answers are chosen.
    return !ui.Windows().empty() ||
           std::ranges::any_of(ui.UIObjects(),
                               [](const Ref<IUIObject>& object) {
                                   return object->IsShowed() && IsAWindowOutsideTheStack(*object);
                               }) ||
           std::ranges::any_of(Scenes::FindComponents<World::DialogComponent>(true),
                               &World::DialogComponent::IsStarted);
}

bool RandomPlay::Seen(const World::InteractiveObjectBase& object) const {
    // An object that opens a window, once that window came up, whoever opened it, and the windows on the
    // ways that begin in it; another once used. What takes the party elsewhere (the boat, the door of an
    // encounter or of another place) shows nothing of the place: the voyages go by it.
    if (As<World::BoatMapPointInteractiveObject>(&object) || As<World::MapPointInteractiveObject>(&object) ||
        As<WorldLocation::LocationToEncounterInteractiveObject>(&object))
        return true;
    const std::string kind = KindOf(object);
    if (std::ranges::any_of(Ways(),
                            [&](const Way& way) { return way.Object == kind && !Opened(way.Window); }))
        return false;
    if (As<World::UiWindowInteractiveObject>(&object)) return Opened(kind);
    return _usedKinds.contains(kind);
}

bool RandomPlay::Opened(std::string_view window) const {
    return _tally.Windows.contains(std::string(window));
}

bool RandomPlay::Seeking() const {
    return SoughtHere(_game, _tally) != nullptr;
}

bool RandomPlay::SeekingAFall() const {
    const Way* way = SoughtHere(_game, _tally);
    return way && way->Window == DefeatWindow;
}

float RandomPlay::Weight(const SceneObject& control, float share) const {
    // Rather what it has used least: a new window's tabs and buttons soon have their turn, and the HUD's
    // buttons, always on show, do not crowd them out.
    const std::string key = ControlKey(control);
    const auto used = _usedControls.find(key);
    const float times = used == _usedControls.end() ? 0.f : float(used->second);
    const float least = share / ((1 + times) * (1 + times));
    // But what is on the way to a window that has not come up yet stays in favour for a good while; not in
    // an encounter that it came to for its end, though, where the fights come first, but for a way that
    // only an encounter offers, which it can take nowhere else.
    const bool seeking = Seeking();
    // The farther along its way a control is, the likelier: a player who has come that far goes on.
    const std::string path = control.Path();
    size_t along = 0;
    for (const Way& way : Ways()) {
        if (!IsOpen(way, _tally) || (seeking && !way.InEncounters)) continue;
        for (size_t step = 0; step < way.Controls.size(); ++step)
            if (Matches(path, way.Controls[step])) along = std::max(along, step + 1);
    }
    return along > 0 ? std::max(least, WayWeight * float(along) * Eagerness() / (1 + times / WayPatience))
                     : least;
}

void RandomPlay::NoteWaySteps(const SceneObject& control) {
    const std::string path = control.Path();
    for (const Way& way : Ways()) {
        if (!IsOpen(way, _tally)) continue;
        for (size_t step = 0; step < way.Controls.size(); ++step) {
            if (!Matches(path, way.Controls[step])) continue;
            std::vector<int>& steps = _tally.WaySteps[std::string(way.Window)];
            steps.resize(way.Controls.size());
            ++steps[step];
        }
    }
}

std::vector<World::InteractiveObjectBase*> RandomPlay::ObjectsHere() const {
    std::vector<World::InteractiveObjectBase*> objects;
    for (World::InteractiveObjectBase* object : Scenes::FindComponents<World::InteractiveObjectBase>())
        if (object->GetSceneObject().IsActiveInHierarchy()) objects.push_back(object);
    return objects;
}

float RandomPlay::Eagerness() const {
    return 1 + (_startedAt ? Time::Now() - *_startedAt : 0.f) / EagernessTime;
}

void RandomPlay::NoteWhatIsUnseenHere() {
    if (PlaySection() == SectionName::Encounter || !CurtainIsDown() || !TheHero()) return;
    const std::string here(Here(_game));
    if (UnseenHere()) _unseenAt.insert(here);
    else _unseenAt.erase(here);
}

bool RandomPlay::UnseenHere() const {
    if (!CurtainIsDown() || !TheHero()) return false;
    // Not counting one that it has failed to use twice already, nor one of a kind that it has failed to use
    // often (the marks of a quest-giver's quests, side by side, each of which may offer nothing).
    return std::ranges::any_of(ObjectsHere(), [&](const World::InteractiveObjectBase* object) {
        const auto failed = _failedWalks.find(object->GetSceneObject().Path());
        const auto ofTheKind = _failedKinds.find(KindOf(*object));
        return !Seen(*object) && (failed == _failedWalks.end() || failed->second < 2) &&
               (ofTheKind == _failedKinds.end() || ofTheKind->second < 4);
    });
}

bool RandomPlay::Avoids(const SceneObject& button) const {
    // And, in a fight that it came to for its fall, the potions' slots: it drinks nothing there; and, on a
    // voyage of its own, the chart's Go, which would set another course.
    return EndsTheGame(button) || (RunsAway(button) && Seeking()) ||
           (SeekingAFall() && button.GetComponentInParent<World::ConsumableItemView>()) ||
           (_atSea && SetsACourse(button));
}

Vector2 RandomPlay::AnyPoint() {
    // Anywhere but on the buttons that it leaves alone.
    for (;;) {
        const Vector2 point{Uniform(0, float(PlayDriver::DefaultScreen.x)),
                            Uniform(0, float(PlayDriver::DefaultScreen.y))};
        const SceneObject* button = ButtonAt(point);
        if (!button || !Avoids(*button)) return point;
    }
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
    if (!_startedAt) _startedAt = Time::Now();
    // A player in a window works it; one on the loose walks, fights and explores, and more so where an
    // object's window has not come up yet.
    enum Action { Control, Tap, Hold, Drag, Walk, Fight, Menu, Keys, Cross, Chart, Read };
    const bool inAWindow = AWindowIsUp();
    // In an encounter the crossing of its rooms does the walking: the objects of other rooms are out of a
    // walk's reach.
    const bool encounter = PlaySection() == SectionName::Encounter;
    // And a hurt crew makes for a healer that heals, where there is one.
    const float walk = inAWindow || encounter ? 0
                       : ToTheHealer()        ? 0.6f
                       : UnseenHere()         ? 0.35f * std::min(Eagerness(), 3.f)
                                              : 0.15f;
    const float fight = inAWindow ? 0 : EnemyNear() ? 0.35f : 0.02f;
    // In an encounter it makes for the exit, room by room, fighting on the way: in one that it came to for
    // its end, as often as it does anything else there.
    const float cross = !inAWindow && encounter ? Seeking() ? 1.2f : 0.4f : 0.f;
    // It opens the main menu the more often, the more of the windows that its entries open have not come
    // up yet; but not in an encounter, which it crosses.
    const float unopened =
        float(std::ranges::count_if(MenuEntries, [&](const auto& entry) { return !Opened(entry.second); }));
    const float menu = 0.08f * (encounter ? 1 : 1 + unopened / 2);
    // On the chart it now and then looks at one of its places, whose foes and loot it then shows: more
    // often, the longer it has played, until the window of a foe has come up.
    const float chart =
        TheChart() ? 0.15f * (Opened("EnemyInfoOverlayUI") ? 1.f : std::min(Eagerness(), 4.f)) : 0.f;
    // In an encounter, with a foe near, it rarely opens a window: the fight goes on meanwhile; and where the
    // place has an object that it has not seen, it opens the HUD's windows half as often as elsewhere.
    // There it plays the hero's keys half as often, too.
    const bool toSee = walk > 0 && UnseenHere();
    const bool foeNear = encounter && EnemyNear();
    const float windows = (foeNear ? 0.2f : 1.f) * (toSee ? 0.5f : 1.f);
    const float keys = toSee ? 0.15f : 0.30f;
    // It works the HUD's controls the more often, the more of the ways to windows that have not come up
    // yet begin on them; in an encounter, between its fights, those that only an encounter's HUD offers,
    // the more often the longer it has played: a player who has not looked at the full map of a floor yet
    // does so on the way between its rooms.
    const int fromTheHud = inAWindow ? 0 : WaysFromTheHud(_tally, encounter);
    const float hud = fromTheHud == 0 ? 0.f
                      : encounter     ? foeNear ? 0.f : 0.15f * std::min(Eagerness(), 3.f)
                                      : 0.05f * float(fromTheHud) * windows;
    const std::array<float, 10> weights =
        inAWindow ? std::array{0.70f, 0.10f, 0.05f, 0.05f, 0.f, 0.f, 0.f, 0.10f, 0.f, chart}
                  : std::array{0.30f * windows + hud,
                               0.08f * windows,
                               0.04f,
                               0.04f,
                               walk,
                               fight,
                               menu * windows,
                               keys,
                               cross,
                               0.f};
    // A comic that has been read a while is closed before anything else.
    const int action =
        ReadTheComic() ? Read : std::discrete_distribution<int>(weights.begin(), weights.end())(_random);
    switch (action) {
    case Read: break;
    case Control: UseAControl(); break;
    case Tap: {
        const Vector2 point = AnyPoint();
        Note(fmt::format("tap at {:.0f}, {:.0f}", point.x, point.y));
        _game.TapAt(point);
        ++_tally.Taps;
        break;
    }
    case Hold: {
        const Vector2 point = AnyPoint();
        Note(fmt::format("hold at {:.0f}, {:.0f}", point.x, point.y));
        _game.TapAt(point, Uniform(0.3f, 2.5f));
        ++_tally.Holds;
        break;
    }
    case Drag:
        Note("drag");
        _game.Drag(AnyPoint(), AnyPoint(), Uniform(0.1f, 1));
        ++_tally.Drags;
        break;
    case Walk: WalkToAnObject(); break;
    case Fight: FightAnEnemy(Uniform(3, 12)); break;
    case Cross: CrossTheEncounter(); break;
    case Menu: ChooseFromTheMenu(); break;
    case Chart: LookAcrossTheChart(); break;
    default: PlayTheHero();
    }
    Wait(Uniform(0, 0.5f));
    NoteWindows();
    NoteWhatIsUnseenHere();
    LookAtTheClosers();
    if (!AWindowIsUp()) _noWindowAt = Time::Now();

    const float now = Time::Now();
    // From when it was first seen up after an action: an action of its own (a voyage) may take longer than
    // the curtain's patience and end just as the curtain comes up.
    if (CurtainIsDown()) _curtainUpSince.reset();
    else if (!_curtainUpSince) _curtainUpSince = now;
    else if (now - *_curtainUpSince > CurtainPatience)
        throw PlayError(fmt::format("The curtain has stayed for {} s", CurtainPatience));
    const std::optional<SectionName> section = NoteSection();
    // It stays on, up to twice as long, where an object's window has not come up yet, and in an encounter
    // that it came to for its end long enough to cross its rooms: each voyage there begins it anew.
    const float stay = (Seeking() ? 10 : UnseenHere() ? 2 : 1) * _sectionStay;
    if (section && now - _sectionSince > stay) SailSomewhere();
}

std::optional<SectionName> RandomPlay::NoteSection() {
    const float now = Time::Now();
    const std::optional<SectionName> section = PlaySection();
    if (_section) _tally.SectionSeconds[EnumName(*_section)] += now - _lastActEnd;
    _lastActEnd = now;
    if (section != _section) {
        _section = section;
        _sectionSince = now;
        if (section) {
            ++_tally.Sections[EnumName(*section)];
            _tally.SectionSeconds.try_emplace(EnumName(*section), 0.f);
        }
    }
    return section;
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

void RandomPlay::UseAControl(const SceneObject* within) {
    enum class Kind { Button, Scroll, DropDown, Slider };
    struct Shown {
        SceneObject* Object;
        Vector2 Point;
        Kind What;
    };
    // A closer that did nothing the last time is left alone while the same closers stay on show.
    LookAtTheClosers();
    std::vector<Shown> shown;
    std::vector<float> weights;
    const SceneObject* focus = Time::Now() < _focusUntil ? _focus.Get() : nullptr;
    const bool unseenHere = UnseenHere();
    const bool seeking = Seeking();
    const std::string inFocus = focus ? focus->Path() + "/" : std::string();
    const float inWindows = Time::Now() - _noWindowAt;
    const float stale = Time::Now() - std::max(_noWindowAt, _newAt);
    const auto offer = [&](SceneObject& object, Kind kind) {
        if (within && !object.IsWithin(*within)) return;
        const UISystem::TapPoint tap = UISystem::Instance().FindTapPoint(object);
        if (!tap.Point) return;
        shown.push_back({&object, *tap.Point, kind});
        // Buttons are most of what a window offers; a list, a drop-down or a slider is worked now and then,
        // and a window is closed once what is inside it has mostly had its turn.
        const bool closes = kind == Kind::Button && Closes(object);
        const float share = kind != Kind::Button ? 0.25f : closes ? 0.3f : 1.f;
        const float focused = focus && object.Path().starts_with(inFocus) ? FocusWeight : 1.f;
        // Where the place has an object that it has not seen, the longer windows have kept it from the place,
        // the likelier it closes them, however often it has closed them before; and anywhere, the longer
        // nothing new has come up in them.
        const float leaving =
            closes ? share * std::max(unseenHere ? inWindows / WindowPatience : 0.f, stale / StalePatience)
                   : 0.f;
        weights.push_back(std::max(focused * Weight(object, share), leaving));
    };
    for (Button* button : Scenes::FindComponents<Button>()) {
        SceneObject& object = button->GetSceneObject();
        if (button->IsInteractable() && !Avoids(object) && !_closersInVain.contains(object.Path()))
            offer(object, Kind::Button);
    }
    for (ScrollView* list : Scenes::FindComponents<ScrollView>()) offer(list->GetSceneObject(), Kind::Scroll);
    for (DropDown* choice : Scenes::FindComponents<DropDown>())
        offer(choice->GetSceneObject(), Kind::DropDown);
    for (Slider* slider : Scenes::FindComponents<Slider>())
        if (slider->IsInteractable()) offer(slider->GetSceneObject(), Kind::Slider);
    // What covers the window is worked instead, where nothing of it can be reached.
    if (shown.empty() && within) return UseAControl();
    if (shown.empty()) return Wait(0.2f);
    // The cells of one list, and copies of one control, count as one between them, as their uses do: a
    // long list does not crowd out the buttons beside it.
    std::map<std::string, int> copies;
    for (const Shown& one : shown) ++copies[ControlKey(*one.Object)];
    for (size_t i = 0; i < shown.size(); ++i) weights[i] /= float(copies[ControlKey(*shown[i].Object)]);
    // In an encounter that it came to for its end, the fight is what it came for: once windows have kept it
    // from the fight for a while, closing them is as likely as all the rest together, and likelier after.
    if (seeking) {
        const auto closer = [&](size_t i) {
            return shown[i].What == Kind::Button && Closes(*shown[i].Object);
        };
        float rest = 0;
        int closers = 0;
        for (size_t i = 0; i < shown.size(); ++i) {
            if (closer(i)) ++closers;
            else rest += weights[i];
        }
        const float leaving =
            rest / float(std::max(closers, 1)) * (Time::Now() - _noWindowAt) / WindowPatience;
        for (size_t i = 0; i < shown.size(); ++i)
            if (closer(i)) weights[i] = std::max(weights[i], leaving);
    }
    const Shown chosen = shown[std::discrete_distribution<size_t>(weights.begin(), weights.end())(_random)];
    const bool usedBefore = _usedControls[ControlKey(*chosen.Object)]++ > 0;
    switch (chosen.What) {
    case Kind::Button: {
        ++_tally.Tapped[chosen.Object->Name()];
        NoteWaySteps(*chosen.Object);
        Note("button " + chosen.Object->Path());
        ++_tally.Buttons;
        // Most taps are quick, more so on a button not tapped before; a button that counts how long it is
        // held, with a trigger of its own, is mostly held for long enough.
        const float hold = chosen.Object->GetComponentInChildren<PointerTrigger>() && Chance(0.8f)
                               ? Uniform(1.2f, 3)
                           : Chance(usedBefore ? 0.3f : 0.1f) ? Uniform(0.5f, 2.5f)
                                                              : PlayDriver::FrameTime;
        if (_closersShown.contains(chosen.Object->Path()))
            return TapACloser(chosen.Point, chosen.Object->Path(), hold);
        return _game.TapAt(chosen.Point, hold);
    }
    case Kind::Scroll: {
        // A flick one way or the other, along either axis: a list scrolls along its own.
        const float along = Uniform(-300, 300);
        const Vector2 to = chosen.Point + (Chance(0.5f) ? Vector2(along, 0) : Vector2(0, along));
        Note("scroll " + chosen.Object->Path());
        ++_tally.Controls;
        return _game.Drag(chosen.Point, to, Uniform(0.1f, 0.6f));
    }
    case Kind::DropDown:
        // Opens its list, whose options are buttons that a later action may choose.
        Note("open " + chosen.Object->Path());
        ++_tally.Controls;
        return _game.TapAt(chosen.Point);
    case Kind::Slider:
        Note("slide " + chosen.Object->Path());
        ++_tally.Controls;
        return _game.Drag(chosen.Point, chosen.Point + Vector2(Uniform(-200, 200), 0), Uniform(0.1f, 0.5f));
    }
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
    // portals and people; rather one whose window has not come up yet, and one not used yet.
    // Objects of one kind side by side (the marks of a quest-giver's quests) count as one, and one that it
    // failed to reach or use is sought less each time.
    // A hurt crew goes to the healer, where one heals, before anything else.
    const bool toTheHealer = ToTheHealer();
    const bool toAWindow = !toTheHealer && Chance(0.5f);
    std::vector<Weak<World::InteractiveObjectBase>> objects;
    std::vector<float> weights;
    std::map<std::string, int> ofAKind;
    for (const World::InteractiveObjectBase* object : ObjectsHere()) ++ofAKind[KindOf(*object)];
    for (World::InteractiveObjectBase* object : ObjectsHere()) {
        const auto* opener = As<World::UiWindowInteractiveObject>(object);
        if (toAWindow && !opener) continue;
        objects.emplace_back(object);
        const std::string path = object->GetSceneObject().Path();
        const bool used = _used.contains(path);
        const auto failed = _failedWalks.find(path);
        const float failures = failed == _failedWalks.end() ? 0.f : float(failed->second);
        weights.push_back((toTheHealer && IsTheHealer(*object) ? 60.f
                           : !Seen(*object)                    ? 12.f
                           : used                              ? 1.f
                                                               : 3.f) /
                          ((1 + 2 * failures) * float(ofAKind[KindOf(*object)])));
    }
    if (!CurtainIsDown() || TheComic() || !TheHero() || objects.empty()) return PlayTheHero();
    const Weak<World::InteractiveObjectBase> target =
        objects[std::discrete_distribution<size_t>(weights.begin(), weights.end())(_random)];
    const bool unseen = !Seen(*target);
    Note(fmt::format("walk to {}", target->GetSceneObject().Path()));
    const std::string kind = KindOf(*target);
    ++_tally.Walked[kind];
    ++_tally.Walks;
    std::string_view missed;
    const bool reached = WalkTo(target, missed);
    // One that it could not reach is not sought first again.
    const std::string path = target ? target->GetSceneObject().Path() : std::string();
    if (!reached) {
        ++_tally.Missed[fmt::format("{} ({})", kind, missed)];
        if (!target) return;
        _used.insert(path);
        ++_failedWalks[path];
        ++_failedKinds[kind];
    }
    _game.Wait(0.2f);
    // Mostly it uses what it came for: a button that the objects near the hero offer; the more surely, the
    // more eagerly it seeks one that it has not seen.
    if (!Chance(unseen ? 1 - 0.2f / Eagerness() : 0.8f)) return;
    if (!UseWhatIsOffered(target.Get())) {
        if (!reached) return;
        // Out of its reach, as on a ledge above it or in the water below; or the object offers nothing.
        const World::CharacterView* hero = TheHero();
        const bool beyond =
            target && hero &&
            glm::length(Vector2(hero->View()->Position() - target->GetSceneObject().Position())) >
                target->Distance();
        ++_tally.Missed[fmt::format("{} (nothing to tap{})", kind, beyond ? ", out of its reach" : "")];
        ++_failedWalks[path];
        ++_failedKinds[kind];
        return;
    }
    if (target) {
        _used.insert(target->GetSceneObject().Path());
        _usedKinds.insert(kind);
    }
    ++_tally.Used[kind];
}

bool RandomPlay::WalkTo(const Weak<World::InteractiveObjectBase>& target, std::string_view& missed) {
    // With the keys, turning back when it walked past. A hero that gets no closer jumps, as over a step or
    // onto a ledge; it gives up on one that gets no closer after that, and on an object that it cannot reach
    // in time. Under an object that stands a floor up (a building put on another's roof) it jumps up to it,
    // and over one a floor down it drops through the planks; a few times, then it gives up on it as on one
    // out of its reach, which it then seeks less.
    constexpr float ClimbEvery = 1;
    constexpr int Climbs = 4;
    const float x = target->GetSceneObject().Position().x;
    HeldKey held;
    const float giveUp = Time::Now() + WalkPatience;
    float checkAt = Time::Now() + StuckTime;
    float climbAt = Time::Now();
    int climbs = 0;
    float closest = std::numeric_limits<float>::max();
    float closestAtCheck = closest;
    bool jumped = false;
    bool reached = false;
    missed = "out of time";
    while (Time::Now() < giveUp) {
        const World::CharacterView* hero = TheHero();
        if (!hero || !target || !CurtainIsDown() || TheComic() || AWindowIsUp()) {
            missed = "interrupted";
            break;
        }
        const Vector2 offset(target->GetSceneObject().Position() - hero->View()->Position());
        const float away = x - hero->View()->Position().x;
        if (std::abs(away) < target->Distance() * 0.7f) {
            if (glm::length(offset) <= target->Distance()) {
                reached = true;
                break;
            }
            if (climbs == Climbs) {
                missed = "out of its reach";
                break;
            }
            held.Hold("");
            if (Time::Now() >= climbAt) {
                ++climbs;
                climbAt = Time::Now() + ClimbEvery;
                if (offset.y > 0) _game.PressKey("Space", 0.4f);
                else _game.DropThroughPlanks();
                checkAt = Time::Now() + StuckTime;
                continue;
            }
            _game.Step();
            continue;
        }
        closest = std::min(closest, std::abs(away));
        if (Time::Now() >= checkAt) {
            if (closestAtCheck - closest < StuckDistance && !jumped) {
                jumped = true;
                _game.PressKey("Space", 0.3f);
            } else if (closestAtCheck - closest < StuckDistance) {
                Note(fmt::format("the hero got no closer than {:.1f} at {:.1f}, {:.1f}", std::abs(away),
                                 hero->View()->Position().x, hero->View()->Position().y));
                missed = "no closer";
                break;
            }
            closestAtCheck = closest;
            checkAt = Time::Now() + StuckTime;
        }
        held.Hold(away > 0 ? "D" : "A");
        _game.Step();
    }
    return reached;
}

bool RandomPlay::UseWhatIsOffered(const World::InteractiveObjectBase* object) {
    // The HUD's row of buttons knows which of them is the object's.
    const World::InteractiveObjectButtonUIBaseView* own = nullptr;
    if (const auto* row = UIManager::Instance().GetScreenUIObject<World::InteractiveObjectsUI>(
            World::WorldScreenTypes::InteractiveObjects);
        row && object)
        if (const World::InteractiveObjectButtonUIBase* button = row->FindButton(*object))
            own = button->GetSceneObject().GetComponentInChildren<World::InteractiveObjectButtonUIBaseView>();
    std::vector<Vector2> offered;
    std::optional<Vector2> its;
    for (const World::InteractiveObjectButtonUIBaseView* view :
         Scenes::FindComponents<World::InteractiveObjectButtonUIBaseView>()) {
        const Engine::Button* button = view->Button.Get();
        if (!button || !button->IsInteractable()) continue;
        const UISystem::TapPoint tap = UISystem::Instance().FindTapPoint(button->GetSceneObject());
        if (!tap.Point) continue;
        offered.push_back(*tap.Point);
        if (view == own) its = *tap.Point;
    }
    if (offered.empty()) return false;
    Note("use what the object offers");
    ++_tally.Buttons;
    // Mostly the button of the object that it came for; now and then a neighbour's.
    _game.TapAt(its && Chance(0.9f) ? *its : offered[Below(int(offered.size()))]);
    return true;
}

World::CharacterView* RandomPlay::NearestEnemy(float within, const EncounterRoom* room) const {
    const Ref<World::WorldLevelData> level = Locator::Resolve<World::WorldLevelData>();
    const World::CharacterView* hero = TheHero();
    if (!level || !hero || !CurtainIsDown()) return nullptr;
    World::CharacterView* enemy = nullptr;
    float nearest = within;
    const float from = hero->View()->Position().x;
    for (const auto& [model, view] : level->Enemies) {
        if (model->IsDead() || !view->View()) continue;
        if (room && std::ranges::none_of(room->Enemies, [&](const Link<Enemy>& one) {
                return static_cast<const ICharacter*>(one.Get()) == model.Get();
            }))
            continue;
        const float away = std::abs(view->View()->Position().x - from);
        if (away < nearest) {
            nearest = away;
            enemy = view.Get();
        }
    }
    return enemy;
}

bool RandomPlay::EnemyNear() const {
    return NearestEnemy(FightSight) != nullptr;
}

void RandomPlay::ChooseFromTheMenu() {
    // The menu's button, then one of its entries: rather one chosen least.
    if (!CurtainIsDown()) return Wait(0.2f);
    SceneObject* opener = nullptr;
    for (Button* button : Scenes::FindComponents<Button>())
        if (button->GetSceneObject().Name() == "MainMenuButton" && button->IsInteractable())
            opener = &button->GetSceneObject();
    const UISystem::TapPoint tap = opener ? UISystem::Instance().FindTapPoint(*opener) : UISystem::TapPoint{};
    if (!tap.Point) return UseAControl();
    Note("open the main menu");
    ++_tally.Buttons;
    _game.TapAt(*tap.Point);
    _game.Wait(0.6f);
    std::vector<std::pair<SceneObject*, Vector2>> entries;
    std::vector<float> weights;
    for (Button* button : Scenes::FindComponents<Button>()) {
        SceneObject& object = button->GetSceneObject();
        if (!button->IsInteractable() || object.Path().find("MainMenu/Frame/Entries/") == std::string::npos)
            continue;
        const UISystem::TapPoint entry = UISystem::Instance().FindTapPoint(object);
        if (!entry.Point) continue;
        entries.emplace_back(&object, *entry.Point);
        // Rather one whose window has not come up yet.
        const auto opens = std::ranges::find(MenuEntries, object.Name(),
                                             &std::pair<std::string_view, std::string_view>::first);
        const bool unopened = opens != std::end(MenuEntries) && !Opened(opens->second);
        weights.push_back(Weight(object, 1) * (unopened ? WayWeight : 1.f));
    }
    if (entries.empty()) return;
    const auto [entry, point] =
        entries[std::discrete_distribution<size_t>(weights.begin(), weights.end())(_random)];
    ++_usedControls[ControlKey(*entry)];
    ++_tally.Tapped[entry->Name()];
    NoteWaySteps(*entry);
    Note("menu " + entry->Path());
    ++_tally.Buttons;
    _game.TapAt(point);
}

void RandomPlay::FightAnEnemy(float seconds, const EncounterRoom* room) {
    const Weak<World::CharacterView> enemy = NearestEnemy(std::numeric_limits<float>::max(), room);
    if (!enemy) return PlayTheHero();
    Note("fight the nearest enemy");
    ++_tally.Fights;
    // Towards it with the keys, striking, now and then with the heavy blow or a jump, until it falls, the
    // hero does, or a while has passed.
    HeldKey held;
    const float giveUp = Time::Now() + seconds;
    while (Time::Now() < giveUp && CurtainIsDown()) {
        const World::CharacterView* self = TheHero();
        const World::CharacterView* foe = enemy.Get();
        if (!self || !foe || !foe->View() || foe->Model().IsDead()) break;
        const float away = foe->View()->Position().x - self->View()->Position().x;
        const std::string_view key = std::abs(away) < FightReach ? "" : away > 0 ? "D" : "A";
        held.Hold(key);
        // Hurt, it drinks from a slot of the HUD that heals, as a player does, now and then; not in a fight
        // that it came to for its fall.
        if (const ICharacter& hero = self->Model(); hero.Health() < LowHealth * float(hero.MaxHealth()) &&
                                                    (!_drankAt || Time::Now() > *_drankAt + DrinkPause) &&
                                                    !SeekingAFall()) {
            _drankAt = Time::Now();
            if (Chance(0.8f) && DrinkAPotion()) continue;
        }
        if (key.empty()) {
            // Faces it first: a tap of the key towards it.
            static constexpr std::string_view Blows[] = {"Alt", "Alt", "Alt", "Q", "Space", "Shift"};
            _game.PressKey(away > 0 ? "D" : "A", PlayDriver::FrameTime);
            _game.PressKey(Blows[Below(std::size(Blows))], Uniform(0.05f, 0.3f));
        }
        _game.Step();
    }
}

bool RandomPlay::ToTheHealer() const {
    return CurtainIsDown() && TheHero() && Hurt(_game) && HealerReady(_game) &&
           std::ranges::any_of(ObjectsHere(), [](const World::InteractiveObjectBase* object) {
               return IsTheHealer(*object);
           });
}

bool RandomPlay::DrinkAPotion() {
    for (const World::ConsumableItemView* slot : Scenes::FindComponents<World::ConsumableItemView>()) {
        const Button* button = slot->Button.Get();
        if (!button || !button->IsInteractable() || !slot->HealingIcon ||
            !slot->HealingIcon->IsActiveInHierarchy())
            continue;
        const UISystem::TapPoint tap = UISystem::Instance().FindTapPoint(button->GetSceneObject());
        if (!tap.Point) continue;
        Note("drink from a slot");
        ++_tally.Buttons;
        _game.TapAt(*tap.Point);
        return true;
    }
    return false;
}

void RandomPlay::Learn(const EncounterRoom& room, const RoomDoor& way, const EncounterRoom& next,
                       const std::optional<RoomDoor>& back) {
    _crossing.Leads[DoorKey(room, way)] = {next.X, next.Y};
    _crossing.Rooms.insert({next.X, next.Y});
    if (!back) return;
    // The way it came in by counts as taken, so that it rather goes on than back.
    _crossing.Leads[DoorKey(next, *back)] = {room.X, room.Y};
    ++_crossing.Taken[DoorKey(next, *back)];
}

std::vector<bool> RandomPlay::Onward(const Encounter& encounter, std::span<const RoomWay> ways,
                                     bool toTheExit, bool explore) const {
    // Where it makes for: a room with an exit that it has been in, when it wants out; otherwise the rooms
    // with a way on that it has not taken, beyond which lies what it has not seen.
    const auto unknown = [&](const EncounterRoom& room) {
        return std::ranges::any_of(WaysOn(room), [&](const RoomWay& way) {
            return !_crossing.Leads.contains(DoorKey(room, way.Door));
        });
    };
    std::map<std::pair<int, int>, int> away;
    for (const bool exits : {true, false}) {
        if ((exits && !toTheExit) || (!exits && !explore)) continue;
        for (const auto& [x, y] : _crossing.Rooms)
            if (const EncounterRoom* room = encounter.FindRoom(x, y);
                room && (exits ? HasAnExit(*room) : unknown(*room)))
                away[{x, y}] = 0;
        if (!away.empty()) {
            toTheExit = exits;
            break;
        }
    }
    // How many rooms away from there each room is, by the ways that it has learnt.
    for (bool changed = true; changed;) {
        changed = false;
        for (const auto& [from, to] : _crossing.Leads) {
            const auto there = away.find(to);
            if (there == away.end()) continue;
            const auto here = away.find({from[0], from[1]});
            if (here == away.end() || here->second > there->second + 1) {
                away[{from[0], from[1]}] = there->second + 1;
                changed = true;
            }
        }
    }
    // A way not taken leads to what it has not seen; one taken leads as far from there as its room is.
    const EncounterRoom& room = Deref(encounter.CurrentRoom());
    constexpr int Nowhere = std::numeric_limits<int>::max();
    std::vector<int> far;
    for (const RoomWay& way : ways) {
        const auto leads = _crossing.Leads.find(DoorKey(room, way.Door));
        if (leads == _crossing.Leads.end()) far.push_back(toTheExit ? Nowhere : 0);
        else if (const auto there = away.find(leads->second); there != away.end())
            far.push_back(there->second + 1);
        else far.push_back(Nowhere);
    }
    const int nearest = far.empty() ? Nowhere : std::ranges::min(far);
    std::vector<bool> onward;
    for (const int one : far) onward.push_back(nearest != Nowhere && one == nearest);
    return onward;
}

void RandomPlay::CrossTheEncounter() {
    const auto running = [this] {
        return _game.GetPlayer().GetChild<CurrentEncounter>(BlEntityId::CurrentEncounter).Current();
    };
    Encounter* encounter = running();
    EncounterRoom* room = encounter ? encounter->CurrentRoom() : nullptr;
    // Still in that room of that encounter.
    const auto inTheRoom = [&] { return running() == encounter && encounter->CurrentRoom() == room; };
    const Ref<World::WorldLevelData> level = Locator::Resolve<World::WorldLevelData>();
    World::CharacterView* hero = level ? level->Hero() : nullptr;
    if (!room || !hero || !hero->View() || !hero->Controller() || !CurtainIsDown() || TheComic())
        return PlayTheHero();
    // The room is cleared first, mostly: a foe out of the sword's reach is left for a while, and the more
    // often the clearing of a room failed, the likelier it goes on regardless.
    const auto foes = [&] {
        return std::ranges::count_if(room->Enemies,
                                     [](const Link<Enemy>& enemy) { return enemy && !enemy->IsDead(); });
    };
    const std::pair<std::string, int> crossing(Here(_game), encounter->Hash());
    if (_crossing.Of != crossing) _crossing = {.Of = crossing};
    _crossing.Rooms.insert({room->X, room->Y});
    const auto before = foes();
    int& failed = _crossing.FailedClearings[{room->X, room->Y}];
    if (before > 0 && Chance(0.8f / float(1 + failed))) {
        Note("clear the room");
        FightAnEnemy(ClearingPatience, room);
        if (inTheRoom() && foes() == before) ++failed;
        return;
    }
    const Weak<World::CharacterView> self = hero;
    World::RoomWalker walker(
        [this, self](int frames) {
            // The hero may fall, or the game leave the room's section, under way.
            if (self && CurtainIsDown()) _game.Step(frames);
            else throw PlayError("the walk through the room has ended");
        },
        [self] { return self ? self->View()->Position() : Vector3(); },
        [self]() -> World::CharacterControllerBase& { return Deref(self->Controller().Get()); });
    const Checker::RoomWalk walk(room->Description.Node());
    walker.Enter(walk, {static_cast<float>(room->X), static_cast<float>(-room->Y), 0});
    const RawNode marks = room->Description.Node().GetNode("marks");
    const auto release = [] {
        for (const std::string_view key : {"A", "D", "S", "Space"}) InputSimulator::KeyUp(key);
    };
    try {
        if (marks.HasKey("ExitPoint")) {
            // Out by the exit, whose button ends the encounter.
            Note("walk to the exit");
            const RawNode cell = marks.GetNode("ExitPoint");
            const bool there = walker.Go({cell.GetNode(0).ToInt(), cell.GetNode(1).ToInt()}, DoorPatience);
            release();
            _game.Wait(0.3f);
            const bool used = there && UseWhatIsOffered(nullptr);
            if (used) ++_tally.Exits;
            return;
        }
        // Through one of the doors that lead on, or by the room's teleport, rather one not made for yet and
        // one not on the side that faces the floor's start, beyond which its exit rather lies; and, the more
        // eagerly the longer it has played, until it has won an encounter one that leads back to the exit
        // that it has seen, and while it is here for its end one that leads on towards what it has not seen
        // of the floor too.
        const std::vector<RoomWay> ways = WaysOn(*room);
        if (ways.empty()) return PlayTheHero();
        const std::vector<bool> onward = Onward(*encounter, ways, !SeekingAFall(), Seeking());
        const std::vector<bool> back = TowardsTheStart(*encounter, *room, ways);
        const bool eager = !Opened("VictoryWindowUI") || Seeking();
        std::vector<float> weights;
        for (size_t i = 0; i < ways.size(); ++i) {
            const float times = float(_crossing.Taken[DoorKey(*room, ways[i].Door)]);
            const float least = (back[i] ? 1 : AwayWeight) / ((1 + times) * (1 + times));
            weights.push_back(eager && onward[i] ? std::max(least, OnwardWeight * Eagerness()) : least);
        }
        const RoomWay way = ways[std::discrete_distribution<size_t>(weights.begin(), weights.end())(_random)];
        ++_crossing.Taken[DoorKey(*room, way.Door)];
        if (!way.Side) {
            // The teleport's button takes the party to its other end, which then counts as taken.
            Note(fmt::format("make for the teleport of the room at {}, {}", room->X, room->Y));
            const bool there = walker.Go({way.Door.X, way.Door.Y}, DoorPatience);
            release();
            _game.Wait(0.3f);
            if (!there || !UseWhatIsOffered(nullptr)) return;
            _game.Wait(1);
            EncounterRoom* next = running() == encounter ? encounter->CurrentRoom() : nullptr;
            if (!next || next == room) return;
            ++_tally.Doors;
            const RawNode landing = next->Description.Node().GetNode("marks");
            const std::optional<RoomDoor> back =
                landing.HasKey("Teleport")
                    ? std::optional<RoomDoor>({.X = landing.GetNode("Teleport").GetNode(0).ToInt(),
                                               .Y = landing.GetNode("Teleport").GetNode(1).ToInt()})
                    : std::nullopt;
            Learn(*room, way.Door, *next, back);
            return;
        }
        Note(fmt::format("make for the door {} of the room at {}, {}", way.Side->Name, room->X, room->Y));
        if (!walker.Go(Checker::ThresholdOf(*way.Side, {way.Door.X, way.Door.Y}), DoorPatience)) {
            release();
            return;
        }
        // Through it: down through its planks with a jump while the hero crouches, and again from the planks
        // that may lie below them; or on and up, over a step that may stand before it.
        const std::string_view side = way.Side->Name;
        if (side == "down") {
            for (int drop = 0; drop < 4 && inTheRoom() && self; ++drop) {
                _game.DropThroughPlanks();
                if (inTheRoom() && self)
                    walker.Go(Checker::ThresholdOf(*way.Side, {way.Door.X, way.Door.Y}), 10);
            }
        }
        const std::string_view outward = side == "left" ? "A" : side == "right" ? "D" : "";
        if (!outward.empty()) InputSimulator::KeyDown(outward);
        const float giveUp = Time::Now() + (side == "down" ? 0 : 4);
        float lastX = self ? self->View()->Position().x : 0;
        int still = 0;
        while (Time::Now() < giveUp && inTheRoom() && self) {
            if (side == "up" || ++still > 20) {
                _game.PressKey("Space", 0.3f);
                still = 0;
            }
            if (!self) break;
            const float x = self->View()->Position().x;
            if (std::abs(x - lastX) > 0.05f) still = 0;
            lastX = x;
            _game.Step(6);
        }
        if (EncounterRoom* next = running() == encounter ? encounter->CurrentRoom() : nullptr;
            next && next != room) {
            ++_tally.Doors;
            // The door it came in by, the one of the side it faces nearest to where it stands, leads back.
            static constexpr std::pair<std::string_view, std::string_view> Opposite[] = {
                {"left", "right"}, {"right", "left"}, {"up", "down"}, {"down", "up"}};
            const std::string_view back =
                std::ranges::find(Opposite, side, &std::pair<std::string_view, std::string_view>::first)
                    ->second;
            std::optional<RoomDoor> by;
            if (const std::vector<RoomDoor>* doors = next->Description.Doors.Find(back); doors && self) {
                const Vector3 at = self->View()->Position();
                const Vector2 local(at.x - float(next->X), -(at.y + float(next->Y)));
                float nearest = std::numeric_limits<float>::max();
                for (const RoomDoor& door : *doors)
                    if (const float away = glm::length(local - Vector2(float(door.X), float(door.Y)));
                        away < nearest) {
                        nearest = away;
                        by = door;
                    }
            }
            Learn(*room, way.Door, *next, by);
            _game.Wait(0.4f);
        }
        release();
    } catch (const PlayError&) {
        release();
    }
}

void RandomPlay::NoteWindows() {
    UIManager& ui = UIManager::Instance();
    std::set<const std::type_info*> now;
    std::string newest;
    const auto note = [&](const std::type_info& type, const IUIObject& object) {
        if (!now.insert(&type).second || _windows.contains(&type)) return;
        if (++_tally.Windows[TypeName(type)] > 1) return;
        _tally.FirstOpened[TypeName(type)] = Time::Now();
        _newAt = Time::Now();
        // The first of its kind: the outermost of those that came up together has the focus.
        const std::string path = object.GetSceneObject().Path();
        if (newest.empty() || path.size() < newest.size()) {
            newest = path;
            _focus = &object.GetSceneObject();
            _focusUntil = Time::Now() + FocusTime;
        }
    };
    for (const Ref<WindowInfo>& window : ui.Windows()) note(window->Type, *window->Window);
    for (const Ref<IUIObject>& object : ui.UIObjects()) {
        const IUIObject& one = *object;
        note(typeid(one), one);
    }
    _windows = std::move(now);
}

void RandomPlay::LookAcrossTheChart() {
    WorldShip::ShipMapMode* chart = TheChart();
    if (!chart) return Wait(0.2f);
    // One of the places on show, rather one not looked at yet; by drags, as a finger moves the chart.
    std::vector<const MapPoint*> places;
    std::vector<float> weights;
    for (const MapPoint& point :
         _game.GetPlayer().GetChild<MapPointCollection>(BlEntityId::MapPoints).GetSortedCollection()) {
        if (!point.IsMapObject() || !point.IsVisible()) continue;
        places.push_back(&point);
        const float times = float(_lookedAt[std::string(point.Key())]);
        weights.push_back(1 / ((1 + times) * (1 + times)));
    }
    if (places.empty()) return Wait(0.2f);
    const MapPoint& place =
        *places[std::discrete_distribution<size_t>(weights.begin(), weights.end())(_random)];
    ++_lookedAt[std::string(place.Key())];
    Note(fmt::format("look at {} on the chart", place.Key()));
    ++_tally.Drags;
    DragChartTo(_game, *chart, {place.X(), place.Y()});
    Wait(0.5f);
}

void RandomPlay::SailSomewhere() {
    // Not while a voyage of its own is under way.
    if (_atSea) return;
    // Not behind the curtain, nor over a comic, which holds the loops still.
    if (!CurtainIsDown() || Scenes::FindComponent<SequenceMainComponent>()) return;
    // Nor while the game is on its way elsewhere by itself: a boat that was just taken lands a moment later,
    // and only then does the curtain close.
    _game.Wait(World::BoatPointInteractiveObjectButtonUI::BoatingTime + 0.5f);
    if (!CurtainIsDown() || PlaySection() != _section) return;
    // From a shuffled bag of every place, so that each has its turn soon.
    if (_bag.empty()) {
        for (const std::string_view place : Destinations)
            if (Reaches(place)) _bag.push_back(place);
        std::ranges::shuffle(_bag, _random);
    }
    // Of those, first one whose section it has not been to yet; but not one whose voyages have failed on
    // the way again and again (a crew that falls on the strand each time before the grotto's door): that
    // one waits for its own turn in the bag, while the others have theirs.
    const auto unvisited = [&](std::string_view place) {
        return !_tally.Sections.contains(std::string(EnumName(SectionOf(place))));
    };
    const auto failedInARow = [&](std::string_view place) {
        const auto failed = _failedVoyages.find(std::string(place));
        return failed == _failedVoyages.end() ? 0 : failed->second;
    };
    const auto first = std::ranges::find_if(_bag.rbegin(), _bag.rend(), [&](std::string_view place) {
        return unvisited(place) && failedInARow(place) < VoyageRetries;
    });
    if (first != _bag.rend()) std::iter_swap(first, _bag.rbegin());
    // Until the end of an encounter that a way leads to has come up, some of the voyages go there besides:
    // to the first victory a third at first, and more the longer it has played without one, up to three in
    // four; and to a fight beyond the crew, once it has played a while without a fall, the more the longer
    // it has, up to half. Not to an encounter that rests after a victory, whose door the chart would not
    // open. Each voyage there that failed on the way in a row halves that.
    std::vector<const Way*> ends;
    float toEnds = 0;
    for (const Way& way : Ways()) {
        if (way.Place.empty() || !IsOpen(way, _tally) || way.Place == Here(_game) || !Reaches(way.Place))
            continue;
        const auto* point = As<EncounterMapPoint>(
            &_game.GetPlayer().GetChild<MapPointCollection>(BlEntityId::MapPoints)[way.Place]);
        if (point && point->InCooldown()) continue;
        const float chance =
            (way.Window == DefeatWindow ? std::clamp(1 - FallEagerness / Eagerness(), 0.f, 0.5f)
                                        : std::min(1 - 2 / (3 * Eagerness()), 0.75f)) /
            float(1 << std::min(failedInARow(way.Place), 8));
        if (chance <= 0) continue;
        ends.push_back(&way);
        toEnds = std::max(toEnds, chance);
    }
    const bool toAnEnd = !ends.empty() && _section != SectionName::Encounter && Chance(toEnds);
    // And, once it has been to every section, the more often the longer it has played, back to a place where
    // it saw an object whose window has not come up yet.
    std::vector<std::string> unseen;
    for (const std::string& place : _unseenAt)
        if (place != Here(_game)) unseen.push_back(place);
    const bool back = !toAnEnd && !unseen.empty() && std::ranges::none_of(Destinations, unvisited) &&
                      Chance(1 - 1 / Eagerness());
    const Way* end = toAnEnd ? ends[Below(int(ends.size()))] : nullptr;
    // A hurt crew heals at the healer first before a fight that it means to win, as a player does.
    const bool heal = end && end->Window != DefeatWindow && Hurt(_game) && HealerReady(_game) &&
                      Here(_game) != HealersPlace && Reaches(HealersPlace);
    const std::string next(heal   ? HealersPlace
                           : end  ? end->Place
                           : back ? unseen[Below(int(unseen.size()))]
                                  : _bag.back());
    if (!end && !back) _bag.pop_back();
    Note(fmt::format("sail to {}", next));
    if (!Voyage(next)) {
        // A place of the bag that it did not get to has its turn again at the end of the round, unless it
        // failed that often in a row: then at its turn in the next.
        const int failed = ++_failedVoyages[next];
        if (!end && !back && Reaches(next) && failed < VoyageRetries)
            _bag.insert(_bag.begin(), *std::ranges::find(Destinations, next));
        return;
    }
    _failedVoyages.erase(next);
    ++_tally.Voyages;
    ++_tally.VoyagesTo[std::string(next)];
    _sectionSince = Time::Now();
}

SectionName RandomPlay::SectionOf(std::string_view place) const {
    if (std::ranges::find(Doors, place, &Door::Encounter) != std::end(Doors)) return SectionName::Encounter;
    return SectionsUtils::MapPointType2SectionName(
        _game.GetPlayer().GetChild<MapPointCollection>(BlEntityId::MapPoints)[place].Description().Type);
}

bool RandomPlay::Reaches(std::string_view place) const {
    const auto door = std::ranges::find(Doors, place, &Door::Encounter);
    const std::string_view island = door != std::end(Doors) ? door->Place : place;
    // The first encounter lies nowhere on the chart.
    if (door == std::end(Doors) && std::ranges::find(Destinations, place) == std::end(Destinations) &&
        !_unseenAt.contains(std::string(place)))
        return false;
    const auto failed = _unreached.find(std::string(island));
    return failed == _unreached.end() || failed->second < 2;
}

bool RandomPlay::Missed(std::string_view to, std::string_view why) {
    Note(fmt::format("the voyage to {} failed: {}", to, why));
    ++_tally.Missed[fmt::format("voyage to {} ({})", to, why)];
    // It is tried again a while later, as it plays on where it is.
    _sectionSince = Time::Now() - _sectionStay / 2;
    return false;
}

std::vector<std::pair<Vector2, std::string>> RandomPlay::LookAtTheClosers() {
    std::vector<std::pair<Vector2, std::string>> closers;
    std::set<std::string> shown;
    for (Button* button : Scenes::FindComponents<Button>()) {
        SceneObject& object = button->GetSceneObject();
        // And the way out of an end's window, which leaves the encounter.
        const bool leaves = object.Name() == "ExitButton" && !EndsTheGame(object);
        if (!button->IsInteractable() || !(Closes(object) || leaves) || RunsAway(object)) continue;
        if (const UISystem::TapPoint point = UISystem::Instance().FindTapPoint(object); point.Point) {
            shown.insert(object.Path());
            closers.emplace_back(*point.Point, object.Path());
        }
    }
    if (shown != _closersShown) _closersInVain.clear();
    _closersShown = std::move(shown);
    std::erase_if(closers, [&](const auto& closer) { return _closersInVain.contains(closer.second); });
    return closers;
}

void RandomPlay::TapACloser(Vector2 point, const std::string& path, float seconds) {
    const std::set<std::string> before = _closersShown;
    _game.TapAt(point, seconds);
    // A closer that was no longer under the finger when it lifted, as one of a panel that was still
    // sliding in, took no tap: it is tried again, as a player taps again once it stands still.
    const SceneObject* under = ButtonAt(point);
    const bool pressed = under && under->Path() == path;
    // What it closes is gone by then: the same closers still on show mean that it closed nothing.
    Wait(0.5f);
    LookAtTheClosers();
    if (pressed && _closersShown == before) _closersInVain.insert(path);
}

bool RandomPlay::CloseWhatIsUp() {
    for (int tap = 0; tap < 12 && AWindowIsUp(); ++tap) {
        const auto closers = LookAtTheClosers();
        // What has no button that closes it (an end's window, a reward, a dialog), or none that did, is
        // worked, the window on top of the stack first, as a player gets through it; the closers that did
        // nothing stay untapped there too, until what it worked changes the closers on show.
        if (closers.empty()) {
            UseAControl(TopWindow());
            Wait(0.5f);
        } else {
            const auto& [point, path] = closers[Below(int(closers.size()))];
            Note("close with " + path);
            ++_tally.Buttons;
            ++_tally.Tapped[path.substr(path.rfind('/') + 1)];
            TapACloser(point, path);
        }
    }
    return !AWindowIsUp();
}

std::string RandomPlay::WhatIsUp() const {
    std::vector<std::string> up;
    const UIManager& ui = UIManager::Instance();
    for (const Ref<WindowInfo>& window : ui.Windows()) up.push_back(TypeName(window->Type));
    for (const Ref<IUIObject>& object : ui.UIObjects()) {
        const IUIObject& one = *object;
        if (one.IsShowed() && IsAWindowOutsideTheStack(one)) up.push_back(TypeName(typeid(one)));
    }
    if (std::ranges::any_of(Scenes::FindComponents<World::DialogComponent>(true),
                            &World::DialogComponent::IsStarted))
        up.emplace_back("a dialog");
    return fmt::format("{}", fmt::join(up, ", "));
}

bool RandomPlay::TakeTheBoat(std::string_view to, SectionName arrival) {
    // Foes on the strand stand in the way: it fights those that come near.
    const std::string missed = WalkToTheBoat(_game, 40, [this] {
        if (!NearestEnemy(2 * FightReach)) return false;
        FightAnEnemy(6);
        return true;
    });
    if (!missed.empty()) return Missed(to, fmt::format("the walk to the boat: {}", missed));
    Note("take the boat");
    ++_tally.Buttons;
    _game.Tap("BoatButton/Button");
    _game.WaitForSection(arrival);
    _game.Wait(0.5f);
    NoteSection();
    return true;
}

bool RandomPlay::Voyage(std::string_view to) {
    // The player's models are looked up at each use: a change of language on the way (its play on the deck,
    // or what it closes) loads them anew.
    const auto points = [this]() -> MapPointCollection& {
        return _game.GetPlayer().GetChild<MapPointCollection>(BlEntityId::MapPoints);
    };
    const auto ship = [this]() -> Traveling& {
        return _game.GetPlayer().GetChild<Traveling>(BlEntityId::Traveling);
    };
    const auto door = std::ranges::find(Doors, to, &Door::Encounter);
    // The place that the ship lies off: the one of the door, for an encounter.
    const std::string_view island = door != std::end(Doors) ? door->Place : to;
    const SectionName arrival = SectionsUtils::MapPointType2SectionName(points()[island].Description().Type);
    const auto type = [this] {
        return Deref(Player::GetCurrentMapPoint(_game.GetPlayer()).Current()).Description().Type;
    };
    // What holds the hero is closed first, as a player leaving does.
    if (!CloseWhatIsUp()) return Missed(to, WhatIsUp() + " stays");
    // What goes wrong in its play on the deck is no step of the voyage: that is the run's to report.
    bool playing = false;
    const ScopeExit ashore([this] { _atSea = false; });
    const auto playOn = [&] {
        playing = true;
        Act();
        playing = false;
    };
    try {
        // Out of an encounter, as a party that has seen enough: it lands in the place that it set out from,
        // the deck, the town or the island.
        // An end's window that it closed by its way out leaves the encounter a moment later.
        if (type() == MapPointType::Encounter && Here(_game) != to &&
            !_game.IsShown("RunAwayButton/Button")) {
            for (float waited = 0; waited < 3 && type() == MapPointType::Encounter; waited += 0.5f)
                Wait(0.5f);
            if (type() != MapPointType::Encounter) {
                _game.WaitUntil("the way out", [] { return PlaySection() && CurtainIsDown(); });
                _game.Wait(0.5f);
                NoteSection();
            }
        }
        if (type() == MapPointType::Encounter) {
            if (Here(_game) == to) return true;
            if (!_game.IsShown("RunAwayButton/Button"))
                return Missed(to, "no way out of the encounter on show");
            Note("run away");
            ++_tally.Buttons;
            _game.Tap("RunAwayButton/Button");
            _game.WaitFor("RunAwayWindow");
            _game.Wait(0.5f);
            NoteWindows();
            _game.Tap("ApproveButton");
            _game.WaitUntil("the way out", [&] {
                return type() != MapPointType::Encounter && PlaySection() && CurtainIsDown();
            });
            _game.Wait(0.5f);
            NoteSection();
        }
        // Aboard from an island, unless it is the one of the voyage.
        if (type() != MapPointType::Ship && Here(_game) != island && !TakeTheBoat(to, SectionName::Ship))
            return false;
        if (type() == MapPointType::Ship && to != "ship") {
            // Across the sea to the place, playing on the deck meanwhile; what it does there may set
            // another course (the chart's Go), which the next try mends.
            for (int course = 0; ship().FindMapPoint() != &points()[island] || !ship().IsFinished();
                 ++course) {
                if (course == 3) {
                    ++_unreached[std::string(island)];
                    return Missed(to, "the ship does not get there");
                }
                if (ship().IsFinished()) {
                    // What came up aboard (what waited for the deck, as a new hero's welcome, or what it
                    // opened on the way) is closed before the chart is opened.
                    if (!CloseWhatIsUp()) return Missed(to, WhatIsUp() + " stays aboard");
                    Note(fmt::format("set the course for {}", island));
                    ++_tally.Buttons;
                    SetCourse(_game, points()[island], [this] { NoteWindows(); });
                }
                _atSea = true;
                const float giveUp = Time::Now() + 300;
                while (PlaySection() == SectionName::Ship && !ship().IsFinished() && Time::Now() < giveUp) {
                    if (AWindowIsUp() || Chance(0.7f)) playOn();
                    else Wait(0.5f);
                }
                _atSea = false;
                if (PlaySection() != SectionName::Ship) return Missed(to, "the deck was left at sea");
                if (!ship().IsFinished()) return Missed(to, "the voyage does not end");
            }
            // What it opened on the way it closes, to walk to the boat.
            if (!CloseWhatIsUp()) return Missed(to, WhatIsUp() + " stays at the end");
            if (!TakeTheBoat(to, arrival)) return false;
        }
        if (door == std::end(Doors) || Here(_game) == to) return true;
        // Along the place to the door, and in.
        const std::optional<Vector2> at = DoorOf(*door);
        if (!at) return Missed(to, fmt::format("no door to {} at {}", to, island));
        const std::string missed = WalkUntilOffered(_game, *at, door->Button, 120, [this] {
            if (!NearestEnemy(2 * FightReach)) return false;
            FightAnEnemy(6);
            return true;
        });
        if (!missed.empty()) return Missed(to, fmt::format("the walk to its door: {}", missed));
        Note(fmt::format("in by the door to {}", to));
        ++_tally.Buttons;
        _game.Tap(door->Button);
        if (!door->Slot.empty()) {
            _game.WaitFor(door->Slot);
            _game.Wait(0.5f);
            NoteWindows();
            ++_tally.Buttons;
            _game.Tap(door->Slot);
        }
        _game.WaitForSection(SectionName::Encounter);
        _game.Wait(0.5f);
        NoteSection();
        return Here(_game) == to || Missed(to, fmt::format("the door led to {}", Here(_game)));
    } catch (const PlayError& error) {
        if (playing) throw;
        for (const std::string_view key : {"A", "D", "S", "Space"}) InputSimulator::KeyUp(key);
        const std::string up = WhatIsUp();
        return Missed(to, fmt::format("{}, with {} up", error.what(), up.empty() ? "nothing" : up));
    }
}

void RandomPlay::Wait(float seconds) {
    _game.Wait(seconds);
}

} // namespace Saltwake::Play
