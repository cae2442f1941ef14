#pragma once

#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Models {
class Enemy;
}
namespace Saltwake::Engine {
class Image;
class Text;
} // namespace Saltwake::Engine

namespace Saltwake::World {

struct BossHealthBarPanelUIView : Component, IView {
    Weak<Image> Health;
    /// Falls behind `Health` after a hit.
    Weak<Image> DrainHealth;
    Weak<Text> Name;

    void Describe(Fields& fields) override;
};

/// A boss's health across the top of the screen. The boss room opens and closes it.
class BossHealthBarPanelUI final : public UIObject<BossHealthBarPanelUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Hud/BossHealthBar"};
    /// Of the bar, per second.
    static constexpr float DrainHealthSpeed = 0.1f;

    explicit BossHealthBarPanelUI(Enemy& enemy);

private:
    void OnInitialize() override;
    void OnDrop() override;
    void OnHealthChanged();
    void OnUpdate();

    Ref<Enemy> _enemy;
    float _currentHealthAmount = 1;
};

} // namespace Saltwake::World
