#pragma once

#include "Runtime/FSM.Runtime/FsmActionBase.h"
#include "World/Game.World/Library.h"

#include <array>

namespace Saltwake::Engine {
class Animator;
class Camera;
class SceneObject;
class VirtualCamera;
} // namespace Saltwake::Engine
namespace Saltwake::Futures {
class CompositeFuture;
class IFuture;
} // namespace Saltwake::Futures

/// The actions of which an NPC's dialog graph is made. Each works on the run of the `DialogComponent` of the
/// graph's own object, and on places: objects bound as "go!" and the place's name.
namespace Saltwake::World {

class DialogAnswersUI;
class DialogBubbleUI;
class DialogComponent;

/// Loads what the graph's lines and spawns will need, and finishes when all is there.
class FsmScanAndLoadAssetsAction final : public FsmActionBase {
public:
    static constexpr std::string_view Id = "_dscanload_";
    explicit FsmScanAndLoadAssetsAction(const RawNode& node) : FsmActionBase(node) {}

private:
    void OnEnter() override;
    void OnFinish() override;

    Ref<CompositeFuture> _loads;
};

/// Makes the run's shutters if need be, closes them ("h") and slides them in ("o"). Once they have closed,
/// the hero fades out and the marked places give their figures the dialog's scale.
class FsmCameraShuttersAction final : public FsmActionBase {
public:
    static constexpr std::string_view Id = "_dcamerashutters_";
    explicit FsmCameraShuttersAction(const RawNode& node)
        : FsmActionBase(node), _hide(node.GetBool("h")), _open(node.GetBool("o")) {}

private:
    void OnEnter() override;
    void OnTick() override;
    void OnFinish() override {}

    const bool _hide;
    const bool _open;
    Weak<DialogComponent> _dialogComponent;
};

/// Raises the virtual camera that is the place's only child, and finishes when the camera has come to it.
class FsmDialogCameraAction final : public FsmActionBase {
public:
    static constexpr std::string_view Id = "_dcam_";
    explicit FsmDialogCameraAction(const RawNode& node) : FsmActionBase(node), _place(node.GetString("p")) {}

private:
    void OnEnter() override;
    void OnTick() override;
    void OnFinish() override {}

    const std::string _place;
    Weak<SceneObject> _camera;
    Weak<VirtualCamera> _virtualCamera;
};

/// One spoken line in a bubble over a place, with up to four answers that leave by "Answ1" to "Answ4".
class FsmDialogTextAction final : public FsmActionBase {
public:
    static constexpr std::string_view Id = "_dtext_";
    static constexpr std::string_view Answer1 = "Answ1";
    static constexpr std::string_view Answer2 = "Answ2";
    static constexpr std::string_view Answer3 = "Answ3";
    static constexpr std::string_view Answer4 = "Answ4";
    /// The exits of the four answers, in their order.
    static constexpr std::array<std::string_view, 4> Answers{Answer1, Answer2, Answer3, Answer4};
    static constexpr float AnswerTimeout = 1000000;

    explicit FsmDialogTextAction(const RawNode& node);

    const std::string Audio;

private:
    void OnEnter() override;
    void OnTick() override;
    void OnFinish() override;
    void TakeTalkAnimator(SceneObject& place);
    void PutToIdle();

    const float _typeWriterSpeed;
    const float _up;
    const float _timeout;
    const std::string _place;
    const std::string _boolName;
    const int _hash;
    const std::string _textKey;
    const std::string _text;
    const std::array<std::string, 4> _answerKeys;
    const std::array<std::string, 4> _answers;

    Ref<DialogBubbleUI> _bubble;
    Ref<DialogAnswersUI> _dialogAnswers;
    bool _lock = false;
    Weak<Animator> _animator;
};

/// Sets a bool of the place's animator, the others cleared, and finishes when the animation clears it.
class FsmDialogSetAnimatorBoolAction final : public FsmActionBase {
public:
    static constexpr std::string_view Id = "_dsetanimbool_";
    explicit FsmDialogSetAnimatorBoolAction(const RawNode& node);

private:
    void OnEnter() override;
    void OnTick() override;
    void OnFinish() override;

    const std::string _place;
    const int _hash;
    const bool _value;
    Weak<Animator> _animator;
};

/// Turns the figures of a place to the left ("t") or to the right.
class FsmTurnAssetAction final : public FsmActionBase {
public:
    static constexpr std::string_view Id = "_dturn_";
    explicit FsmTurnAssetAction(const RawNode& node)
        : FsmActionBase(node), _turn(node.GetBool("t")), _place(node.GetString("p")) {}

private:
    void OnEnter() override;
    void OnFinish() override {}

    const bool _turn;
    const std::string _place;
};

/// Closes the shutters, fades the dialog's figures out and the hero in, takes the shutters away and ends the
/// run; with "hide" the dialog's object then goes.
class FsmFinishDialogAction final : public FsmActionBase {
public:
    static constexpr std::string_view Id = "_dfinish_";
    explicit FsmFinishDialogAction(const RawNode& node)
        : FsmActionBase(node), _hideAtAll(node.GetBool("hide")) {}

private:
    void OnEnter() override;
    void OnTick() override;
    void OnFinish() override;

    const bool _hideAtAll;
    Weak<DialogComponent> _dialogComponent;
    bool _hide = false;
    bool _remove = false;
};

/// Fades the figures of the places named in "ps", apart by blanks, in ("sh") or out over "t" seconds.
class FsmSetAssetAlphaAction final : public FsmActionBase {
public:
    static constexpr std::string_view Id = "_dalpha_";
    explicit FsmSetAssetAlphaAction(const RawNode& node);

private:
    void OnEnter() override;
    void OnFinish() override;

    const bool _show;
    const std::string _places;
    const float _time;
    Ref<CompositeFuture> _future;
};

/// Puts a loaded template into a place, unseen until a fade shows it.
class FsmSpawnAssetAction final : public FsmActionBase {
public:
    static constexpr std::string_view Id = "_daspawn_";
    explicit FsmSpawnAssetAction(const RawNode& node)
        : FsmActionBase(node), Asset(node.GetString("a")), _place(node.GetString("p")) {}

    const std::string Asset;

private:
    void OnEnter() override;
    void OnFinish() override;

    const std::string _place;
};

/// Loads the current hero's figure and puts it into a place, unseen until a fade shows it.
class FsmSpawnPartyAssetAction final : public FsmActionBase {
public:
    static constexpr std::string_view Id = "_dpaspawn_";
    explicit FsmSpawnPartyAssetAction(const RawNode& node)
        : FsmActionBase(node), _place(node.GetString("p")) {}

private:
    void OnEnter() override;
    void OnFinish() override;

    const std::string _place;
    std::string _asset;
    Ref<IFuture> _promise;
};

/// Adds the dialog actions to the `FsmFactory`, once in the process.
void RegisterDialogFsmActions();

} // namespace Saltwake::World
