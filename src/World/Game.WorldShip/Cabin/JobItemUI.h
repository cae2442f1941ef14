#pragma once

#include "Model/BLFrameworkV3/Core/Event.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.WorldShip/Library.h"

namespace Saltwake::Engine {
class Button;
class Image;
class SpriteAtlas;
class Text;
class UIRect;
} // namespace Saltwake::Engine
namespace Saltwake::Models {
class Hero;
class Job;
} // namespace Saltwake::Models
namespace Saltwake::World {
class RareMarkerUIBase;
struct JobViewDescription;
} // namespace Saltwake::World

namespace Saltwake::WorldShip {

struct JobItemUIView : Component, IView {
    Weak<SceneObject> Selected;
    Weak<SceneObject> ContentRoot;
    Weak<SceneObject> Locked;
    Weak<SceneObject> EndJob;
    Weak<SceneObject> Worker2;
    Weak<SceneObject> Timer;
    Weak<UIRect> RareMarkerContainer;
    Weak<Engine::Button> Button;
    Weak<Engine::Text> JobName;
    Weak<Engine::Text> TimerText;
    Weak<Engine::Image> JobIcon;
    Weak<Engine::Image> WorkerIcon1;
    Weak<Engine::Image> WorkerIcon2;

    void Describe(Fields& fields) override;
};

/// One entry of the cabin's job list: the job of one slot of the cabin, with its heroes, its countdown and
/// its done mark; a slot that offers no job is shown locked.
class JobItemUI final : public UIObject<JobItemUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Cabin/JobItem"};
    static constexpr int SecondsOffset = 60;

    JobItemUI(Job* job, Ref<SpriteAtlas> atlas);

    Signal<JobItemUI&> SlotSelected;

    Job* GetJob() const { return _job.Get(); }
    bool IsSelected() const;

    void SelectSlot(bool isSelected);
    void UpdateState();
    void UpdateJob(Job* newJob);

private:
    void OnInitialize() override;
    void OnDrop() override;
    void Subscribe();
    void Unsubscribe();
    void UpdateHeroIcons();
    void OnStartJob(const CoreParams&);
    void OnJobEnded(const CoreParams&);
    void OnUpdate();

    Ref<Job> _job;
    Ref<SpriteAtlas> _atlas;
    const JobViewDescription* _jobView = nullptr;
    Ref<RareMarkerUIBase> _rareMarker;
    std::vector<EventBinder> _jobBinders;
    bool _jobCompleted = false;
};

} // namespace Saltwake::WorldShip
