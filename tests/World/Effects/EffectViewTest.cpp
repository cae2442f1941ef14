/*
 * Runs the steps that the effect tests share. An effect is made in the player's collection from
 * the models of two character views, given its optional hit data, and only then applied, while
 * time moves in frames with model ticks beside them. Heroes can be put up without a party, on a
 * fixed body, and stay in a list that the fixture drops at its end. The cloaked start has to come
 * before a hero is spawned from "Stand", since it writes that template.
 */
#include "tests/World/Effects/EffectViewTest.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Effects/EffectCollection.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "World/Game.World/Characters/Npcs/EnemyControllers.h"
#include "World/Game.World/Characters/Npcs/EnemyViewMappings.h"
#include "World/Game.World/DataContainers/EffectViewExtraData.h"

namespace Saltwake::World {

void EffectViewTest::StartCloaked() {
    Write("Stand.template.json",
          R"({"use": "Characters/Enemies/Kit#Fixed", "with": {"figure": "Characters/Captain"},
        "/Renderer": {"GaussianStrokeComponent": {"blurColor": "#00000000"}}})");
    StartPlayer(R"({"effects": {"cloak": {"::": "baseInvisibility", "duration": 5000}},
                    "^effects": {"cloak": {"::": "baseInvisibility"}}})");
    StartLevel();
}

Effect& EffectViewTest::Apply(std::string_view key, CharacterView& owner, CharacterView& target,
                              std::optional<Vector2> push) {
    Effect& effect = GetPlayer()
                         .GetChild<EffectCollection>(BlEntityId::Effects)
                         .Create(key, &owner.Model(), &target.Model());
    // A push of zero still attaches hit data, which differs from passing none: with enemyImpulse
    // the first sets the velocity to 0 and the second leaves it alone.
    if (push) {
        const auto data = New<EffectExtraData>();
        const auto hit = New<EffectViewExtraData>();
        hit->Direction = *push;
        data->SetExtraValue(EffectViewExtraData::Hash, hit);
        effect.SetExtraData(data);
    }
    effect.Apply();
    return effect;
}

void EffectViewTest::Live(float seconds, std::initializer_list<CharacterView*> characters) {
    // The last step is cut to what is left, so 0.55 s runs as five steps of 0.1 s and one of about
    // 0.05 s.
    for (float left = seconds; left > 0; left -= 0.1f) {
        StepSeconds(std::min(left, 0.1f));
        for (CharacterView* character : characters) character->Model().Tick(GetPlayer().UtcNow());
    }
}

std::vector<float> EffectViewTest::Badges(const CharacterView& character) {
    std::vector<float> xs;
    for (const Ref<SceneObject>& badge : character.View()->EffectsPanelRoot->Children())
        xs.push_back(badge->LocalPosition().x);
    return xs;
}

CharacterView& EffectViewTest::SpawnHero(std::string_view heroKey, std::string_view address,
                                         Vector3 position) {
    Models::Hero& hero = GetPlayer().GetChild<HeroCollection>(BlEntityId::Heroes)[heroKey];
    const Ref<SceneObject> root = Assets::Load<Template>(address)->Instantiate(position);
    const auto view = New<CharacterView>(hero);
    view->SetController(New<FixedEnemyController>());
    view->SetView(New<FixedEnemyViewMapping>(*root));
    view->InitializeCharacter();
    view->View()->SortRenderers(5000);
    view->SetActive(true);
    // The list holds a Ref, so the returned reference outlives this function's own one.
    _heroes.push_back(view);
    Step(2);
    return *view;
}

} // namespace Saltwake::World
