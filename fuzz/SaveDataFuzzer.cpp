// The save-data store's files, which live beside the save and may be damaged as easily. The first byte
// chooses the file, and the rest is its content, which the game then reads as it does:
//  0: the mini-map's fog mask of an encounter, a PNG picture, read when the encounter's map is made;
//  1: a saved badge, read when the badges of a loaded player are made;
//  2: a reminder's counter, read when the next reminder of its kind is scheduled;
//  3: a blocker on the sea chart, read when the ship's deck is shown, which lets go of one it cannot read;
//  4: the look of an encounter's room, read when the room is built, which draws anew one it cannot use.

#include "App/Bootstrap/ReloadablePart.h"
#include "Base/ScopeExit.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/Encounters/EncounterRoom.h"
#include "Model/Game.Models/Levels/RoomDescription.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Traveling/TravelingDescription.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Services/Badges/BadgeService.h"
#include "Shell/Game/Services/Notifications/NotificationHelper.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Registration.h"
#include "World/Game.World/UI/MiniMap/MiniMapSharedSource.h"
#include "World/Game.WorldEncounter/Registration.h"
#include "World/Game.WorldEncounter/Rooms/RoomView.h"
#include "World/Game.WorldEncounter/Rooms/RoomViewDescription.h"
#include "World/Game.WorldShip/FakeMapPoints.h"
#include "World/Game.WorldShip/MapTileViewDescription.h"
#include "fuzz/Support/FuzzGame.h"

#include <fmt/format.h>

namespace Saltwake::Fuzz {
namespace {

using namespace Bootstrap;
using namespace WorldShip;
using namespace WorldEncounter;

enum class File { FogMask, Badge, ReminderCounter, ChartBlocker, RoomLook, Count };

/// A new player, in the encounter of the tutorial.
struct Scene {
    Ref<Player> Player;
    Encounter* Encounter = nullptr;
    /// Where the rooms are built.
    Ref<SceneObject> Level;
};

Scene& Current() {
    static Scene& scene = *new Scene;
    return scene;
}

void StartScene() {
    Scene& scene = Current();
    scene.Player = LoadNewPlayer();
    GlobalState::SetContext(scene.Player);
    // As the ship's section does.
    ViewBag::Bind<MapTileDescription, MapTileViewDescription>();
    scene.Encounter = &EnterTutorial(*scene.Player);

    // As the encounter's section does, with the templates of the rooms at hand.
    if (!FindComponentType("GateComponent")) {
        World::RegisterWorldComponents();
        RegisterEncounterComponents();
    }
    ViewBag::Bind<RoomDescription, RoomViewDescription>();
    Await(AssetManager::LoadAsset(
        ViewBag::Get<RoomViewDescription>(scene.Encounter->Rooms().front()->Description).Prefab));
    scene.Level = SceneObject::Create("Level");
}

void ReadFogMask(std::string_view bytes) {
    Encounter& encounter = Deref(Current().Encounter);
    SaveDataService::CreateMask(std::to_string(encounter.Hash()), bytes);
    New<World::MiniMapSharedSource>(encounter)->Drop();
}

void ReadBadge(std::string_view text) {
    SaveDataService::CreateKey(BadgeService::Section, BadgeService::Badges, "saved-badge", text);
    const auto service = New<BadgeService>(*Current().Player);
    const ScopeExit destroy([&] { service->Destroy(); });
    service->Create();
}

void ReadReminderCounter(std::string_view text) {
    SaveDataService::CreateKey("Global", "Notifications", EnumName(NotificationType::Inactive1), text);
    NotificationHelper::NextNotificationId(NotificationType::Inactive1);
}

void ReadChartBlocker(std::string_view text) {
    SaveDataService::CreateKey(BlockerMapPoint::Area, BlockerMapPoint::PrimaryKey, "saved-blocker", text);
    for (const SaveDataService::Entry& entry :
         SaveDataService::ReadAllKey(BlockerMapPoint::Area, BlockerMapPoint::PrimaryKey)) {
        try {
            BlockerMapPoint::Read(*Current().Player, entry.Name, entry.Text);
        } catch (const std::exception& failure) {
            Fault(fmt::format("A saved blocker that cannot be read is not let go: {}", failure.what()));
        }
    }
}

void ReadRoomLook(std::string_view text) {
    Encounter& encounter = Deref(Current().Encounter);
    EncounterRoom& room = *encounter.Rooms().front();
    SaveDataService::CreateKey(RoomView::SaveArea, std::to_string(encounter.Hash()),
                               RoomView::VariantKey(room), text);
    const auto view = New<RoomView>(room, encounter, *Current().Level);
    const ScopeExit drop([&] { view->Drop(); });
    // Exactly one of the looks shows, whatever the file held.
    SceneObject& looks = Deref(view->GetSceneObject().Find("Common/Variants"));
    int shown = 0;
    for (int i = 0; i < looks.ChildCount(); ++i) shown += looks.Child(i).IsActive();
    if (shown != 1) Fault(fmt::format("A room built from a saved look shows {} looks", shown));
}

void Read(std::string_view input) {
    if (input.empty()) return;
    const ScopeExit wipe([] { SaveDataService::WipeAll(); });
    const std::string_view content = input.substr(1);
    switch (static_cast<File>(static_cast<unsigned char>(input[0]) % static_cast<int>(File::Count))) {
    case File::FogMask: return ReadFogMask(content);
    case File::Badge: return ReadBadge(content);
    case File::ReminderCounter: return ReadReminderCounter(content);
    case File::ChartBlocker: return ReadChartBlocker(content);
    case File::RoomLook: return ReadRoomLook(content);
    case File::Count: break;
    }
}

} // namespace
} // namespace Saltwake::Fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace Saltwake::Fuzz;
    StartGame();
    Judge([] { StartScene(); });
    if (!Current().Encounter) Fault("The tutorial's encounter did not start");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Saltwake::Fuzz;
    Judge([&] { Read(Saltwake::Fuzz::Text(data, size)); });
    EndFrame();
    return 0;
}
