/*
 * Builds the player that the service tests run on, from the shipped data with the test's patches
 * laid over it, and keeps the services that a test hands over. The order of loading matters:
 * factories and functions come first, then the view descriptions, then the player, which becomes
 * the global context only once it is initialized.
 */
#include "tests/Shell/Services/ServicesTest.h"

#include "Model/Game.Models/Curves/FuncUtil.h"
#include "Model/Game.Models/Factories.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Model/Game.Models/Shops/IAShopOffer.h"
#include "Model/Game.Models/Story/Comics.h"
#include "Runtime/SharedUtils/Services/DefaultContainer.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/ViewDescriptions/ComicsViewDescription.h"
#include "Shell/Game/ViewDescriptions/IAShopOfferViewDescription.h"
#include "Shell/Game/ViewDescriptions/MapPointViewDescription.h"
#include "Shell/Game/ViewDescriptions/SimpleResourceViewDescription.h"
#include "Shell/Game/ViewDescriptions/TriggerViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "tests/Model/Game.Models/Support/ShippedData.h"

namespace Saltwake::Game {

Player& ServicesTest::LoadPlayer(std::string_view dataPatch, std::string_view statePatch) {
    const RawNode gameData(ShippedData::Patched(ShippedData::GameData(), dataPatch));
    Factories::Register();
    FuncUtil::Reset();
    FuncUtil::Prepare(gameData.GetNode(BlEntityId::Funcs));
    // The functions are static state, so they are reset with the application's scenes and do not
    // reach into the next test.
    Application::Current().ScenesDestroyed.Add(&FuncUtil::Reset);

    ViewBag::Init(gameData);
    ViewBag::Bind<ComicsDescription, ComicsViewDescription>();
    ViewBag::Bind<IAShopOfferDescription, IAShopOfferViewDescription>();
    ViewBag::Bind<MapPointDescription, MapPointViewDescription>();
    ViewBag::Bind<SimpleResourceDescription, SimpleResourceViewDescription>();
    ViewBag::Bind<TriggerDescription, TriggerViewDescription>();

    const RawNode state(ShippedData::Patched(ShippedData::NewPlayer(), statePatch));
    const auto player = New<Player>(state, gameData, ContextSession());
    player->Initialize();
    GlobalState::SetContext(player);
    // The local reference ends here, so the result lives only as long as the global context or
    // another owner holds the player.
    return *player;
}

void ServicesTest::Register(Ref<Object> service) {
    // The first service makes the container, and later ones join it.
    if (!Locator::Contains("Services")) Locator::Register(New<DefaultContainer>("Services"));
    Locator::Get("Services")->Register(std::move(service));
}

} // namespace Saltwake::Game
