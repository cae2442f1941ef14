/*
 * Builds a level for a test out of the game's own data and services, drives it with simulated
 * input and takes pictures of it. StartPlayer fills the global services and makes the player,
 * StartLevel puts the level data on top, and enemies and the party come after that, since their
 * methods use `_player` and `_level` without a check. Part of the state sits in process-wide
 * places such as the Locator and CameraHelper, so leaving the level and destroying the fixture
 * take the camera, the level data and the container out again.
 */
#include "tests/World/Support/WorldTest.h"

#include "Engine/Input/InputSimulator.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/UISystem.h"
#include "Model/Game.Models/Curves/FuncUtil.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Factories.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/Futures/CompositeFuture.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Common/GUI/CameraHelper.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Services/EntitiesTickService.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Characters/CharacterFactory.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/Registration.h"
#include "World/Game.World/Section/WorldSetup.h"
#include "World/Game.World/Utils/GetResourcesUtil.h"
#include "World/Game.World/WorldSection.h"
#include "tests/Model/Game.Models/Support/ShippedData.h"

namespace Saltwake::World {

WorldTest::WorldTest(DisplayMode display, SoundMode sound) : ShellTest(display, sound) {
    // gtest builds a new fixture for each test, so this runs once per test and has to bear being
    // repeated. It comes before the first scene or template is loaded.
    RegisterWorldComponents();
}

WorldTest::~WorldTest() {
    // The level goes while the container and the player are still there, because dropping the
    // characters works on views of that player's models. After a test that left the level itself,
    // `_level` is null and this is skipped.
    if (_level) LeaveLevel();
    Locator::Unregister(WorldSetup::Container, /*destroy=*/true);
    if (_player) _player->Destroy();
}

Player& WorldTest::StartPlayer(std::string_view dataPatch, std::string_view statePatch) {
    // A deckhand stands still unless the test gives it a graph that moves.
    const Json trials = ShippedData::Patched(ShippedData::GameData(), TrialDeckhand);
    // The test's patch goes on last, over the trial deckhand, so a test can give the deckhand
    // another prefab in its turn.
    const RawNode repositories(ShippedData::Patched(trials, dataPatch));
    Factories::Register();
    // FuncUtil is static and outlives a test, so what an earlier player's data left there is
    // cleared before this data is prepared.
    FuncUtil::Reset();
    FuncUtil::Prepare(repositories.GetNode(BlEntityId::Funcs));
    // Global state, view descriptions and presentation get the same patched repositories as the
    // player made below, so a patch shows in all of them alike.
    GlobalState::SetRawNodeRepositories(repositories);
    ViewBag::Init(repositories);
    WorldSetup::BindPresentation(repositories);

    _player = New<Player>(RawNode(ShippedData::Patched(ShippedData::NewPlayer(), statePatch)), repositories,
                          ContextSession());
    _player->Initialize();
    // The player becomes the global context only after Initialize, so whoever reads it from there
    // meets a finished one.
    GlobalState::SetContext(_player);

    // The tick service is built on this player, which is why the destructor unregisters the
    // container before it destroys the player.
    WorldSetup::CreateContainer()->Register(New<EntitiesTickService>(*_player));
    WorldSetup::SetCollisionMatrix();
    return *_player;
}

void WorldTest::StartLevel(std::string_view scene) {
    if (!_player) StartPlayer();
    // The world section holds the line that a skill draws, and what its extensions share, for the whole run.
    // They load together, so that a level starts on the same frame whatever the extensions share.
    const auto loads = New<CompositeFuture>();
    loads->AddFuture(AssetManager::LoadAsset("VFX/PathfinderLine"));
    for (const std::string& address : WorldExtensions::Instance().SharedAssets)
        loads->AddFuture(AssetManager::LoadAsset(address));
    Await(loads);
    _scene = Scenes::Load(scene);
    Scenes::SetActive(*_scene);
    if (Camera* camera = _scene->FindComponent<Camera>()) {
        CameraHelper::Add(CameraHelper::Main, camera);
        // The camera is registered but kept off, so stepping frames does not draw the level;
        // Capture turns it on for one picture. A scene without a camera still starts, but Capture
        // needs one.
        camera->SetEnabled(false);
    }
    WorldSection::CreateWorldLevelData();
    // The fixture keeps its own reference to the object that the game's code also resolves through
    // the Locator, so a test and the game see the same level.
    _level = Locator::Resolve<WorldLevelData>();
    Step();
}

void WorldTest::LeaveLevel() {
    // Raised before the first drop, so that code reached by the drops below can tell a teardown
    // from play.
    _level->IsDestroying = true;
    // The party is still registered while it drops: its heroes answer the input that the drop cancels.
    if (_level->HeroParty) {
        _level->HeroParty->Drop();
        _level->HeroParty = nullptr;
    }
    for (const Ref<CharacterView>& enemy : _level->Enemies.Values()) enemy->Drop();
    // Cleared only after the loop, which would otherwise lose the elements it walks over.
    _level->Enemies.Clear();
    // The fixture lets go of its reference before the data is destroyed. A null `_level` also
    // tells the destructor that there is nothing left to leave.
    _level = nullptr;
    WorldSection::DestroyWorldLevelData();
    CameraHelper::Remove(CameraHelper::Main);
    // The exchange leaves `_scene` null, while the old reference lives on as a temporary until the
    // call returns. The unloading is asynchronous, and the frames stepped next give it time.
    Scenes::UnloadAsync(*std::exchange(_scene, nullptr));
    Step(2);
}

Vector3 WorldTest::Spot(std::string_view name) const {
    return Deref(Deref(_scene->Find("Spots")).Find(name)).Position();
}

Ref<SceneObject> WorldTest::Place(std::string_view address, Vector3 position) {
    return Assets::Load<Template>(address)->Instantiate(position);
}

CharacterView& WorldTest::SpawnEnemy(std::string_view kind, Vector3 position) {
    // The collection is asked by kind, and each call adds a new child there: two calls with
    // "deckhand" make two enemies with a model each.
    return SpawnEnemy(_player->GetChild<EnemyCollection>(BlEntityId::Enemies)[kind].AddChild(), position);
}

CharacterView& WorldTest::SpawnEnemy(Enemy& model, Vector3 position) {
    // Loaded before the view is created, so that the creation finds its resources ready. The
    // helper takes a range of models, hence the array of one.
    for (const std::string& address : GetResourcesUtil::GetEnemyResources(std::array{&model}))
        Preload(address);
    // Enemies get sorting orders 100 apart: the first has 0, the second 100, the third 200. The
    // size is read before this enemy is added, so the count starts at 0.
    const int sortingOrder = 100 * static_cast<int>(_level->Enemies.size());
    const Ref<CharacterView> enemy = CharacterFactory::CreateEnemy(model, position, sortingOrder);
    // Listed before it becomes active, so its first frames already find it in the level.
    // LeaveLevel drops what is listed here.
    _level->Enemies.Add(&model, enemy);
    enemy->SetActive(true);
    Step(2);
    return *enemy;
}

HeroPartyView& WorldTest::StartParty(Vector3 position) {
    auto& party = _player->GetChild<CurrentHeroParty>(BlEntityId::CurrentParty);
    _level->HeroParty = New<HeroPartyView>(party);
    Await(_level->HeroParty->Load());
    _level->HeroParty->Create(position, true);
    // The limit of 300 frames turns a party that never gets ready into a failure below instead of
    // an endless test.
    for (int frame = 0; frame < 300 && !_level->HeroParty->IsReady(); ++frame) Step();
    // An ASSERT needs a function that returns void, so this one can only record the failure and go
    // on.
    EXPECT_TRUE(_level->HeroParty->IsReady()) << "the party is still loading";
    Step(2);
    return *_level->HeroParty;
}

CharacterView& WorldTest::HeroView() const {
    return Deref(_level->Hero());
}

HeroController& WorldTest::HeroControl() const {
    return Deref(Cast<HeroController>(HeroView().Controller()));
}

bool WorldTest::IsIn(int state) const {
    return HeroControl().CheckState(state);
}

void WorldTest::Hold(std::string_view key, float seconds) {
    InputSimulator::KeyDown(key);
    StepSeconds(seconds);
    InputSimulator::KeyUp(key);
    // The release gets a frame of its own, so the caller sees the state after the key is up.
    Step();
}

void WorldTest::Tap(SceneObject& object, int settle) {
    const UISystem::TapPoint tap = UISystem::Instance().FindTapPoint(object);
    // A failed ASSERT leaves only this method: nothing is pressed, and the calling test goes on
    // unless it checks for the failure itself.
    ASSERT_TRUE(tap.Point) << object.Path() << ": " << tap.Problem;
    InputSimulator::MouseMove(*tap.Point);
    InputSimulator::MouseDown(*tap.Point);
    // A frame between press and release lets the UI see the button held down before it comes up.
    Step();
    InputSimulator::MouseUp(*tap.Point);
    Step(settle);
}

Bitmap WorldTest::Capture() {
    Camera& camera = Deref(CameraHelper::Find(CameraHelper::Main));
    camera.SetEnabled(true);
    Bitmap picture = Graphics::Instance().Screenshot();
    camera.SetEnabled(false);
    return picture;
}

Bitmap WorldTest::Capture(Vector2 center, float size) {
    Camera& camera = Deref(CameraHelper::Find(CameraHelper::Main));
    SceneObject& eye = camera.GetSceneObject();
    const Vector3 position = eye.Position();
    const float usualSize = camera.OrthographicSize();
    // The scale is taken relative to the usual size: from 5 to 2.5 it is 0.5, and what hangs from
    // the camera shrinks with the view. On the way back it is 1, so the camera's object is
    // expected to have that scale to begin with.
    const auto aim = [&](Vector3 newPosition, float newSize) {
        eye.SetPosition(newPosition);
        // The backdrop hangs from the camera, and has to fill its view.
        eye.SetLocalScale({newSize / usualSize, newSize / usualSize, 1});
        camera.SetOrthographicSize(newSize);
    };

    // Only x and y move; z stays, and with it the camera's distance from the level.
    aim({center, position.z}, size);
    Bitmap picture = Capture();
    aim(position, usualSize);
    return picture;
}

void WorldTest::SavePicture(const Bitmap& picture, std::string_view name) {
    const auto file =
        Application::BakedContentRoot().parent_path() / "screenshots" / (std::string(name) + ".png");
    // Taken from the file and not from the folder, so a name with a slash, such as "fight/start",
    // gets its subfolder too.
    std::filesystem::create_directories(file.parent_path());
    picture.SavePng(file);
}

Bitmap WorldTest::Screenshot(std::string_view name) {
    Bitmap picture = Capture();
    SavePicture(picture, name);
    return picture;
}

Bitmap WorldTest::Screenshot(std::string_view name, Vector2 center, float size) {
    Bitmap picture = Capture(center, size);
    SavePicture(picture, name);
    return picture;
}

} // namespace Saltwake::World
