#pragma once

#include "Model/BLFrameworkV3/Core/DataSourceBase.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

struct EffectDescription;

/// An entry of "projectiles": what a projectile does on contact. How it flies is up to its emitter.
struct ProjectileDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    /// The paths of the effects that a character who is hit gets.
    const std::vector<std::string> Effects = Node().GetStringArray("effects");
    /// How many hits it flies on through, and how often it bounces off the ground.
    const int Piercing = Node().GetInt("piercing");
    const int Reflection = Node().GetInt("reflection");

    /// The path of an emitter that starts where the projectile ends, or empty.
    const std::string Explosion = Node().GetString("explosion");
    /// When above 0, the explosion is put this high above the ground below.
    const float ExplosionY = Node().GetFloat("explosionY", -1);
    /// Seconds of flight after which it ends by itself.
    const float ExplosionTime = Node().GetFloat("explosionTime", 1000);
    /// It ends only once it lies on the ground.
    const bool ExplosionOnGround = Node().GetBool("explosionOnGround");
    /// The path of a surface that it leaves where it ends, or empty.
    const std::string Surface = Node().GetString("surface");

    const bool Avoidable = Node().GetBool("dodge", true);
    const bool Blockable = Node().GetBool("block", true);
    const int DestructibleDamage = Node().GetInt("dd", 1);
    const bool IgnoreGround = Node().GetBool("ignoreGround");
    const bool IgnoreCreature = Node().GetBool("ignoreCreature");
    const bool IgnoreDestructible = Node().GetBool("ignoreDestructible");
    const bool IgnoreShield = Node().GetBool("ignoreShield");
    const bool IgnoreParring = Node().GetBool("ignoreParring");
    /// Scales the mana that a hit gives the party.
    const float ManaMult = Node().GetFloat("manaMult", 1);

    /// What `Effects` name, resolved on first use.
    const std::vector<EffectDescription*>& GetEffectDescriptions() const;

private:
    mutable std::vector<EffectDescription*> _effectDescriptions;
};

struct ProjectileDataSource final : DataSourceOf<ProjectileDescription> {
    using DataSourceOf::DataSourceOf;
};

} // namespace Saltwake::Models
