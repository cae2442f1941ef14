/*
 * Gives the projectile tests one fixture that finds descriptions by key in the player's data,
 * fires a single projectile without an emitter and counts what is still alive. Fire ties these
 * together: it parses the flight, keeps its description and starts a view on it. The player has to
 * be started before anything is looked up, and the level before anything is fired.
 */
#pragma once

#include "Base/Json.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Projectiles/EmitterDescription.h"
#include "Model/Game.Models/Projectiles/MovingBehaviourDescription.h"
#include "Model/Game.Models/Projectiles/ProjectileDescription.h"
#include "Shell/Game/Common/GameLayers.h"
#include "Shell/Game/Utils/VectorUtils.h"
#include "World/Game.World/Projectiles/Emitters.h"
#include "World/Game.World/Projectiles/MoveBehaviours.h"
#include "World/Game.World/Projectiles/ProjectileView.h"
#include "World/Game.World/Projectiles/Registration.h"
#include "tests/World/Support/WorldTest.h"

namespace Saltwake::World {

/// A level with the projectiles' data and art, and the means to fire one by hand.
struct ProjectileTest : WorldTest {
    explicit ProjectileTest(DisplayMode display = DisplayMode::None) : WorldTest(display) {}

    // The hero in play at the moment of the call, so the result changes when the party switches
    // heroes.
    Models::Hero& Shooter() const {
        return Deref(GetPlayer().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty).CurrentHero());
    }

    static Ref<MovingBehaviourDescription> Moving(std::string_view json) {
        return MovingBehaviourDescriptionFactory::Create(RawNode(Json::Parse(json)));
    }

    // The key is given without its group, as "arrow" for "projectiles.arrow". It must exist in the
    // data, because the result is dereferenced at once.
    const ProjectileDescription& Projectile(std::string_view key) const {
        return *PathUtil::GetDescription<ProjectileDescription>(GetPlayer(),
                                                                "projectiles." + std::string(key));
    }

    const EmitterDescription& EmitterAt(std::string_view key) const {
        return *PathUtil::GetDescription<EmitterDescription>(GetPlayer(), "emitters." + std::string(key));
    }

    /// Keeps the flight's description alive with the projectile.
    Ref<ProjectileView> Fire(ICharacter& owner, std::string_view projectile, std::string_view moving,
                             Vector3 from, float angle, CharacterView* target = nullptr,
                             std::optional<Vector2> targetPosition = std::nullopt) {
        // Stored before the view is made, since the view gets a reference to it. The list holds
        // Refs, so its growth does not move the descriptions.
        _movings.push_back(Moving(moving));
        const auto view = New<ProjectileView>(owner, from, angle, Projectile(projectile), *_movings.back());
        // The targets have to be set before Create, which starts the flight; an arc that has
        // neither ends within that call.
        view->Target = target;
        view->TargetPosition = targetPosition;
        view->Create();
        return view;
    }

    /// Of the classes whose names end so.
    static int LiveCount(std::string_view kind) {
        // Adds up the classes with a matching ending. Objects that a test still holds can be among
        // them after their flight has ended, so compare a count before with one after.
        int count = 0;
        for (const auto& [name, live] : Object::LiveInstances())
            if (name.ends_with(kind)) count += live;
        return count;
    }

    /// A wall of the level's ground, `width` wide and 6 high, standing on the floor.
    Ref<SceneObject> Wall(float x, float width = 0.1f) {
        const Ref<SceneObject> wall = SceneObject::Create("TestWall");
        wall->SetLayer(LayerUtil::GetLayer(GameLayers::Ground));
        // x is the middle of the wall: a width of 1 at x = 3 begins at 2.5. With its centre at 3
        // the wall reaches from 0 to 6.
        wall->SetPosition({x, 3, 0});
        wall->AddComponent<BoxCollider>().SetSize({width, 6});
        return wall;
    }

private:
    // Grows with each Fire and is emptied only with the fixture, so a view may outlive the test's
    // own references to its flight.
    std::vector<Ref<MovingBehaviourDescription>> _movings;
};

} // namespace Saltwake::World
