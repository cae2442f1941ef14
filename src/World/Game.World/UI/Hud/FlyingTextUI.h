#pragma once

#include "Base/Color.h"
#include "Base/Math.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/DroppableObjectBase.h"
#include "Shell/Game/Common/GUI/GUIBehaviour.h"
#include "World/Game.World/Library.h"

#include <deque>

namespace Saltwake::BL {
class ContextBase;
struct CoreParams;
} // namespace Saltwake::BL
namespace Saltwake::Models {
class ICharacter;
struct CharacterHandlerArgs;
struct DamageData;
enum class Factions;
} // namespace Saltwake::Models
namespace Saltwake::Engine {
class Text;
}

namespace Saltwake::World {

class WorldLevelData;

/// One number that rises from a character: a heal, a hit, or a critical hit.
class FlyingTextUI final : public GUIBehaviour {
public:
    static constexpr std::string_view PrefabPath = "UI/FlyingText";

    static const Color HealColor;
    static const Color EnemyDamageColor;
    static const Color EnemyCriticalColor;
    static const Color HeroDamageColor;

    /// At the end of its flight.
    Signal<FlyingTextUI&> Finished;

    explicit FlyingTextUI(AnySceneObject parent) : GUIBehaviour(std::string(PrefabPath), parent) {}

    void Create() override;
    void Start(Vector3 worldPosition, Factions faction, const DamageData& damageData, int healAmount);
    void SetHealText(int amount);
    void SetDamageText(Factions faction, const DamageData& damageData);
    void ProcessAlpha(float k);

    Text& GetText() const { return *_text; }

private:
    void OnUpdate();
    void OnSequenceDisable();
    void OnUnInitialize() override;
    void Place();

    Weak<Text> _text;
    float _speed = 3;
    float _time = 0;
    float _eta = 0;
    Vector3 _pos{};
    Vector3 _dir{};
    Weak<Camera> _camera;
};

/// Puts up a number for every hit and every heal of the level's heroes and enemies. The level's view owns it
/// for as long as the level runs.
class FlyingTextManager final : public DroppableObjectBase {
public:
    static constexpr int PoolSize = 10;

    FlyingTextManager(BL::ContextBase& context, WorldLevelData& worldLevelData);

    /// A heal when `healAmount` is 1 or more, else the hit of `damageData`.
    void StartText(ICharacter& character, const DamageData& damageData, int healAmount);

    size_t PooledCount() const { return _pool.size(); }
    size_t FlyingCount() const { return _scene.size(); }

private:
    void OnDrop() override;
    void OnDamaged(const BL::CoreParams& params, const CharacterHandlerArgs& args);
    void OnHealthChanged(const BL::CoreParams& params, const CharacterHandlerArgs& args);
    void OnFinished(FlyingTextUI& text);
    Ref<FlyingTextUI> NewText() const;

    std::deque<Ref<FlyingTextUI>> _pool;
    std::vector<Ref<FlyingTextUI>> _scene;
    Ref<WorldLevelData> _worldLevelData;
};

} // namespace Saltwake::World
