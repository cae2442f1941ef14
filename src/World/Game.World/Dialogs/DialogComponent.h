#pragma once

#include "Base/Math.h"
#include "Engine/Scene/SceneObject.h"
#include "World/Game.World/InteractiveObjects/DialogComponentBase.h"

#include <string>
#include <vector>

namespace Saltwake::Engine {
class VirtualCamera;
}
namespace Saltwake::Game {
class FsmComponent;
}

namespace Saltwake::World {

class CameraShuttersUI;

/// Runs an NPC's scripted dialog: the graph of the `FsmComponent` beside it. A run idles the characters that
/// the graph binds and stops their own graphs, takes the hero's control and the HUD but its bubbles, and
/// records what the dialog's actions load, spawn, rescale and raise; its end undoes all of it. The component
/// waits for the running sections, builds the graph, and then disables itself; enabling it later starts a
/// run when `startOnEnable` is set.
class DialogComponent final : public DialogComponentBase {
public:
    /// A transform that a run has rescaled, and the local scale it had before.
    struct InitScale {
        Weak<SceneObject> Transform;
        Vector3 Scale{};
    };

    void StartDialog(std::string_view fsmState) override;
    /// Ends the run: the graph's finish action calls it.
    void FinishDialog();
    /// Gives back what the run acquired.
    void Clean();

    bool IsStarted() const { return _started; }

    // The run's records, which the dialog actions fill. An address loaded twice is there twice.
    std::vector<std::string> LoadedAssets;
    /// Each place once, in the order of first use.
    std::vector<std::string> UsedPlaces;
    std::vector<InitScale> InitScales;
    std::vector<Weak<VirtualCamera>> Cameras;

    void AddUsedPlace(std::string_view place);
    /// Records the transform's scale, unless this run has recorded it already.
    void RecordInitScale(SceneObject& transform);
    void AddCamera(VirtualCamera& camera);

    CameraShuttersUI* GetCameraShuttersUI() const { return _cameraShuttersUI.Get(); }
    void SetCameraShuttersUI(Ref<CameraShuttersUI> shutters);

    void Describe(Fields& fields) override;
    void OnEnable() override;

protected:
    bool InitializationCheck() override;
    void Initialize() override;

private:
    void IdleBoundCharacters();
    void ShowHeroAgain() const;

    Weak<FsmComponent> _fsmComponent;
    std::vector<Weak<FsmComponent>> _otherFsms;
    Ref<CameraShuttersUI> _cameraShuttersUI;
    bool _started = false;
    bool _startOnEnable = false;
};

/// Hides its object when a dialog starts, or shows it when one finishes, or both.
class DialogWatcherComponent final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnDialogStart() { GetSceneObject().SetActive(false); }
    void OnDialogFinish() { GetSceneObject().SetActive(true); }

    bool _hideOnDialogStart = false;
    bool _showOnDialogFinish = false;
};

/// Marks a place of a dialog: what the dialog puts there takes this local scale while the dialog is shown.
class DialogSetPlaceScaleComponent final : public Component {
public:
    Vector3 InitScale{1, 1, 1};

    void Describe(Fields& fields) override;
};

} // namespace Saltwake::World
