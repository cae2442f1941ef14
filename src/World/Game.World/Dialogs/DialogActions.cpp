/*
 * Runs a dialog as a graph of small steps: an action starts its work in `OnEnter`, finishes when a
 * tick or a future shows that the work is done, and tidies up in `OnFinish`. What must outlast one
 * action, such as shutters, raised cameras, loaded addresses, used places and old scales, is
 * handed to the `DialogComponent`, whose `FinishDialog` undoes it. The load scan has to come
 * before lines with sound and spawns by address, because these fetch their assets without loading
 * them. Spawned figures arrive hidden, so a fade has to follow.
 */
#include "World/Game.World/Dialogs/DialogActions.h"

#include "Base/Errors.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/FSM.Runtime/FsmFactory.h"
#include "Runtime/FSM.Runtime/FsmState.h"
#include "Runtime/Futures/CompositeFuture.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Audio/AudioSourcePool.h"
#include "Shell/Game/Common/GUI/CameraHelper.h"
#include "Shell/Game/Common/GUI/CanvasHelper.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/StateMachines/FsmComponent.h"
#include "Shell/Game/VisualEffects/Materials/MaterialFades.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Dialogs/CameraShuttersUI.h"
#include "World/Game.World/Dialogs/DialogAnswersUI.h"
#include "World/Game.World/Dialogs/DialogComponent.h"
#include "World/Game.World/Dialogs/FsmDialogUtil.h"
#include "World/Game.World/UI/Hud/BubbleUI.h"
#include "World/Game.World/ViewDescriptions/CharacterViewDescription.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::World {

namespace {

constexpr AnimatorKey IdleBool{Animator::Hash("Idle")};
constexpr AnimatorKey TalkingIdleBool{Animator::Hash("TalkingIdle")};

DialogComponent& DialogRun(const Fsm& fsm) {
    return Deref(Deref(fsm.GetObject<SceneObject>("go!self").Get()).GetComponent<DialogComponent>());
}

// The prefix is added here, so a node names its place bare: "left" finds the object bound as
// "go!left".
SceneObject& PlaceOf(const Fsm& fsm, std::string_view place) {
    return Deref(fsm.GetObject<SceneObject>(fmt::format("go!{}", place)).Get());
}

/// The object of the current hero's animator, or null outside a level.
SceneObject* HeroBody() {
    const Ref<WorldLevelData> level = Locator::Resolve<WorldLevelData>();
    CharacterView* hero = level ? level->Hero() : nullptr;
    if (!hero || !hero->View() || !hero->View()->Root) return nullptr;
    return &hero->View()->GetAnimator().GetSceneObject();
}

// With a time of 0 the change is a switch, not a visible fade. Without a hero nothing happens, so
// a dialog can also run where there is none.
void FadeHero(float from, float to) {
    if (SceneObject* body = HeroBody()) FsmDialogUtil::CreateAlphaFuture(*body, from, to, 0)->Run();
}

/// A key of the locale, or nothing for no key.
std::string Localised(std::string_view key) {
    return key.empty() ? std::string() : Locale::GetString(key, false);
}

/// Switches off the graph that a spawned figure brings, and hides the figure until a fade shows it.
void HideSpawnedFigure(SceneObject& instance, bool stopGraph) {
    if (stopGraph) {
        if (auto* host = instance.GetComponentInChildren<FsmComponent>(true)) {
            // Auto-start goes off before the stop, so that the graph is not left marked to start
            // by itself again.
            host->SetAutoStart(false);
            host->StopFsm();
        }
    }
    FsmDialogUtil::EnableGaussian(instance, false);
    New<MaterialInstanceAlphaCompositeFuture>(instance, 1.f, 0.f, 0.f)->Run();
}

} // namespace

// Loading.

void FsmScanAndLoadAssetsAction::OnEnter() {
    _loads = New<CompositeFuture>();
    DialogComponent& run = DialogRun(GetFsm());
    // An address is noted once for each load, duplicates included, because
    // `DialogComponent::Clean` lowers the reference counter once for each entry. Two lines with
    // the same clip give two loads and two entries.
    const auto load = [&](const std::string& address) {
        run.LoadedAssets.push_back(address);
        _loads->AddFuture(AssetManager::LoadAsset(address));
    };
    // Goes through all states of the graph, not only those this run will reach, since the answers
    // decide the path later. The hero's figure is not among them: `FsmSpawnPartyAssetAction` loads
    // it itself.
    for (const auto& [id, state] : GetFsm().States()) {
        for (const Ref<FsmActionBase>& action : state->Actions()) {
            if (const auto* text = As<FsmDialogTextAction>(action.Get()); text && !text->Audio.empty())
                load(text->Audio);
            else if (const auto* spawn = As<FsmSpawnAssetAction>(action.Get())) load(spawn->Asset);
        }
    }
    // `OnFinish` empties `_loads`. The local reference keeps the composite alive through `Run`
    // even if the last load completes inside that call.
    const Ref<CompositeFuture> loads = _loads;
    loads->AddListener(FutureCompletionState::Done, {this, &FsmScanAndLoadAssetsAction::Finish});
    loads->Run();
}

void FsmScanAndLoadAssetsAction::OnFinish() {
    if (const Ref<CompositeFuture> loads = std::exchange(_loads, nullptr))
        loads->RemoveListener({this, &FsmScanAndLoadAssetsAction::Finish});
}

// Shutters.

void FsmCameraShuttersAction::OnEnter() {
    DialogComponent& run = DialogRun(GetFsm());
    _dialogComponent = &run;
    // A graph may hold several shutter actions. The first one makes the bars and the later ones
    // move the same pair.
    if (!run.GetCameraShuttersUI()) {
        const auto shutters = New<CameraShuttersUI>(CanvasHelper::GetCurrentCanvas().GetSceneObject());
        shutters->Create();
        run.SetCameraShuttersUI(shutters);
    }
    // The order matters when both flags are set. `Hide` marks the shutters finished at once and
    // `Open` then clears the mark, so `OnTick` waits for the slide. The other way round, the
    // slide's lock would make `Hide` do nothing.
    if (_hide) run.GetCameraShuttersUI()->Hide();
    if (_open) run.GetCameraShuttersUI()->Open();
}

void FsmCameraShuttersAction::OnTick() {
    DialogComponent& run = *_dialogComponent;
    if (!Deref(run.GetCameraShuttersUI()).Finished()) return;
    if (_hide) {
        FadeHero(1, 0);
        // Bound objects of other kinds, and places without a marker, are passed over.
        for (const auto& [key, bound] : GetFsm().GetAllObjects()) {
            auto* place = As<SceneObject>(bound.Get());
            const auto* marker = place ? place->GetComponent<DialogSetPlaceScaleComponent>() : nullptr;
            if (!marker) continue;
            for (const Ref<SceneObject>& child : place->Children()) {
                // The old scale has to be recorded before it is overwritten, or `FinishDialog`
                // would restore the dialog's scale instead of the figure's own.
                run.RecordInitScale(*child);
                child->SetLocalScale(marker->InitScale);
            }
        }
    }
    Finish();
}

// Camera.

void FsmDialogCameraAction::OnEnter() {
    Camera* main = CameraHelper::Find(CameraHelper::Main);
    _camera = main ? &main->GetSceneObject() : nullptr;
    DialogComponent& run = DialogRun(GetFsm());
    // Cameras raised earlier in this run go back to 0 first, so that of the run's cameras only the
    // new one stands at 1000.
    for (const Weak<VirtualCamera>& camera : run.Cameras) {
        if (camera) camera->SetPriority(0);
    }
    SceneObject& place = PlaceOf(GetFsm(), _place);
    // An empty place is refused as well as a crowded one, so `Child(0)` below exists and is the
    // only candidate.
    if (place.ChildCount() != 1) throw Error("FsmDialogCameraAction::OnEnter/Only one child possible");
    VirtualCamera& camera = Deref(place.Child(0).GetComponent<VirtualCamera>());
    _virtualCamera = &camera;
    // Remembered so that the next camera action, or the end of the run, can lower it again.
    run.AddCamera(camera);
    camera.SetPriority(1000);
}

void FsmDialogCameraAction::OnTick() {
    if (!_camera || !_virtualCamera) return;
    // Arrival is judged by closeness, not equality, as a blend may only creep up to its goal: a
    // distance of 0.9 finishes the action, exactly 1 does not yet.
    if (glm::distance(_camera->Position(), _virtualCamera->Pose().Position) < 1.f) Finish();
}

// Lines.

FsmDialogTextAction::FsmDialogTextAction(const RawNode& node)
    : FsmActionBase(node), Audio(node.GetString("audio")), _typeWriterSpeed(node.GetFloat("tws")),
      _up(node.GetFloat("u")), _timeout(node.GetFloat("time")), _place(node.GetString("p")),
      _boolName(node.GetString("bn")), _hash(Animator::Hash(_boolName)), _textKey(node.GetString("t")),
      _text(Localised(_textKey)),
      _answerKeys{node.GetString("a1"), node.GetString("a2"), node.GetString("a3"), node.GetString("a4")},
      _answers{Localised(_answerKeys[0]), Localised(_answerKeys[1]), Localised(_answerKeys[2]),
               Localised(_answerKeys[3])} {}

void FsmDialogTextAction::OnEnter() {
    if (_place.empty()) throw Error("FsmDialogTextAction::OnEnter/Place is empty");
    // The action object serves each entry into its state, so the lock of an earlier pass has to be
    // cleared.
    _lock = false;
    SceneObject& place = PlaceOf(GetFsm(), _place);
    const Vector3 position = place.Position();

    // Texts that follow the language go by their keys.
    std::array<std::string, 4> answers = _answers;
    // Working copies, because a warning text put in below holds for this entry only.
    std::array<std::string, 4> answerKeys = _answerKeys;
    const bool withAnswers =
        std::ranges::any_of(answers, [](const std::string& text) { return !text.empty(); });
    float timeout = _timeout;
    if (withAnswers) {
        // An answer whose exit is missing from the graph stays visible as a warning. With "a2"
        // filled and no exit "Answ2", index 1 shows "<Answer2 Is Not Linked!>". Its key is cleared
        // too, since `DialogAnswersUI` prefers a key to a text and would hide the warning.
        for (size_t index = 0; index < answers.size(); ++index) {
            if (!answers[index].empty() && !HasExitWith(Answers[index])) {
                answers[index] = fmt::format("<Answer{} Is Not Linked!>", index + 1);
                answerKeys[index].clear();
            }
        }
        // The node's own "time" is set aside, so that the bubble waits for a button rather than
        // for the clock.
        timeout = AnswerTimeout;
    }

    _bubble = New<DialogBubbleUI>(position + Vector3(0, _up, 0), _text, timeout, false, _typeWriterSpeed);
    _bubble->SetPhraseKey(_textKey);
    ShowBubble(*_bubble);
    // Even a line without text keeps its bubble object, because `OnTick` goes by whether the
    // bubble is alive.
    if (_text.empty()) _bubble->SetActive(false);

    if (!Audio.empty()) {
        AudioSourcePool::Instance().Play(AssetManager::GetAsset<AudioClip>(Audio),
                                         AudioSourcePool::CalcSfxVolumeWithCamera(Vector2(position), 1), 0);
    }
    if (withAnswers) {
        _bubble->SetCantSkip();
        _dialogAnswers = New<DialogAnswersUI>(answers[0], answers[1], answers[2], answers[3],
                                              CanvasHelper::GetCurrentCanvas().GetSceneObject());
        // Keys go in before `Create`, which reads them while it fills the rows.
        _dialogAnswers->SetKeys(answerKeys);
        _dialogAnswers->Create();
    }
    // Without a bool name no animator is taken, and the line's length depends on the bubble and
    // the answers alone.
    if (!_boolName.empty()) {
        TakeTalkAnimator(place);
        if (_animator) _animator->SetBool(_hash, true);
    }
}

// Clears the other flags before the caller sets the talk flag, so that a leftover pose does not
// compete with it.
void FsmDialogTextAction::TakeTalkAnimator(SceneObject& place) {
    _animator = place.GetComponentInChildren<Animator>();
    if (_animator) ClearAnimatorBools(*_animator);
}

// Prefers the talking idle where the animator has that flag. Letting go of `_animator` makes a
// second call do nothing, which matters because both `OnTick` and `OnFinish` come here.
void FsmDialogTextAction::PutToIdle() {
    if (!_animator) return;
    _animator->SetBool(HasAnimatorBool(*_animator, TalkingIdleBool.Hash) ? TalkingIdleBool : IdleBool, true);
    _animator = nullptr;
}

// While the bubble lives, the tick only watches for a first press and for the end of the talk
// animation. Once it is gone, the choice decides the exit. Without a choice, or when the event
// leads nowhere, the action finishes in the ordinary way.
void FsmDialogTextAction::OnTick() {
    if (_animator && !_animator->GetBool(_hash)) PutToIdle();
    if (_bubble && _bubble->Alive()) {
        // `_lock` lets the bubble be told to hide only once. The choice itself is not fixed yet:
        // press 2 and then 3 before the bubble has gone, and the line leaves by "Answ3".
        if (!_lock && _dialogAnswers && _dialogAnswers->ButtonChoice() > 0) {
            _bubble->HideAndDrop();
            _lock = true;
        }
        return;
    }
    if (_dialogAnswers) {
        const int choice = _dialogAnswers->ButtonChoice();
        // Choices count from 1 and the exits from 0, so choice 2 takes `Answers[1]`, which is
        // "Answ2". A 0 means that no button was pressed.
        if (choice >= 1 && choice <= 4 && ExitWithEvent(Answers[choice - 1])) return;
    }
    // A line lasts at least as long as its talk animation.
    if (!_animator || !_animator->GetBool(_hash)) Finish();
}

// Also covers a line that is left early: the answers go with it and the speaker does not stay in
// the talk pose.
void FsmDialogTextAction::OnFinish() {
    if (const Ref<DialogAnswersUI> answers = std::exchange(_dialogAnswers, nullptr)) answers->Drop();
    _bubble = nullptr;
    PutToIdle();
}

// Animator flags and turns.

FsmDialogSetAnimatorBoolAction::FsmDialogSetAnimatorBoolAction(const RawNode& node)
    : FsmActionBase(node), _place(node.GetString("p")), _hash(Animator::Hash(node.GetString("n"))),
      _value(node.GetBool("v")) {}

void FsmDialogSetAnimatorBoolAction::OnEnter() {
    if (_place.empty()) throw Error("FsmDialogSetAnimatorBoolAction::OnEnter/Place is empty");
    _animator = PlaceOf(GetFsm(), _place).GetComponentInChildren<Animator>();
    if (!_animator) return;
    ClearAnimatorBools(*_animator);
    _animator->SetBool(_hash, _value);
}

void FsmDialogSetAnimatorBoolAction::OnTick() {
    // With "v" false the flag is already down, so the action finishes on its first tick, as it
    // does for a place without an animator.
    if (!_animator || !_animator->GetBool(_hash)) Finish();
}

void FsmDialogSetAnimatorBoolAction::OnFinish() {
    if (_animator) _animator->SetBool(IdleBool, true);
    _animator = nullptr;
}

void FsmTurnAssetAction::OnEnter() {
    if (_place.empty()) throw Error("FsmTurnAssetAction::OnEnter/Place is empty");
    for (const Ref<SceneObject>& child : PlaceOf(GetFsm(), _place).Children()) {
        const Vector3 scale = child->LocalScale();
        // The sign is set outright and not flipped, so a repeated turn changes nothing: two turns
        // to the left both leave x at -1.
        child->SetLocalScale({_turn ? -1.f : 1.f, scale.y, scale.z});
    }
    Finish();
}

// The end.

void FsmFinishDialogAction::OnEnter() {
    DialogComponent& run = DialogRun(GetFsm());
    _dialogComponent = &run;
    _hide = true;
    _remove = false;
    if (CameraShuttersUI* shutters = run.GetCameraShuttersUI()) shutters->Hide();
}

void FsmFinishDialogAction::OnTick() {
    CameraShuttersUI* shutters = _dialogComponent ? _dialogComponent->GetCameraShuttersUI() : nullptr;
    // A graph without shutters has nothing to close or remove.
    if (!shutters) {
        Finish();
        return;
    }
    if (!shutters->Finished()) return;
    // Stage one runs once, behind the closed bars: figures out, hero in, bars sent away. `Remove`
    // clears `Finished`, so the following ticks return early until the slide is over, and then
    // `_remove` ends the action.
    if (std::exchange(_hide, false)) {
        const Fsm& fsm = GetFsm();
        for (const std::string& place : _dialogComponent->UsedPlaces) {
            SceneObject& object = PlaceOf(fsm, place);
            // The spawn actions list their places on entry, so a listed place can still be empty.
            if (object.ChildCount() > 0) FsmDialogUtil::CreateAlphaFuture(object, 1, 0, 0)->Run();
        }
        FadeHero(0, 1);
        _remove = true;
        // A slide releases its lock before it reports its end, so this request is not turned away.
        shutters->Remove();
        return;
    }
    if (_remove) Finish();
}

void FsmFinishDialogAction::OnFinish() {
    // A strong reference keeps the component alive while `FinishDialog` stops the graph this
    // action belongs to and calls its listeners. The object is switched off only afterwards.
    const Ref<DialogComponent> run = _dialogComponent.Get();
    if (!run) return;
    run->FinishDialog();
    if (_hideAtAll) run->GetSceneObject().SetActive(false);
}

// Fades and figures.

FsmSetAssetAlphaAction::FsmSetAssetAlphaAction(const RawNode& node)
    : FsmActionBase(node), _show(node.GetBool("sh")), _places(node.GetString("ps")),
      _time(node.GetFloat("t")), _future(New<CompositeFuture>()) {}

void FsmSetAssetAlphaAction::OnEnter() {
    if (_places.empty()) throw Error("FsmSetAssetAlphaAction::OnEnter/Places is empty");
    // One composite, made in the constructor, serves each entry, so it is readied again before it
    // takes new fades.
    _future->ReUse();
    for (const std::string_view place : Strings::Split(_places, ' ')) {
        // Two blanks in a row can yield an empty name, which would look up "go!" alone.
        if (place.empty()) continue;
        SceneObject& object = PlaceOf(GetFsm(), place);
        if (object.ChildCount() == 0) continue;
        _future->AddFuture(
            FsmDialogUtil::CreateAlphaFuture(object, _show ? 0.f : 1.f, _show ? 1.f : 0.f, _time));
    }
    _future->AddListener(FutureCompletionState::Done, {this, &FsmSetAssetAlphaAction::Finish});
    _future->Run();
}

void FsmSetAssetAlphaAction::OnFinish() {
    // The listener goes first, so that cancelling cannot call `Finish` on an action that is
    // already ending.
    _future->RemoveListener({this, &FsmSetAssetAlphaAction::Finish});
    // A fade still running when the line is left stops where it is.
    _future->Cancel();
}

// Listing the place makes `FsmFinishDialogAction` fade its figures and `DialogComponent::Clean`
// destroy them. The figure itself is made in `OnFinish`.
void FsmSpawnAssetAction::OnEnter() {
    DialogRun(GetFsm()).AddUsedPlace(_place);
    Finish();
}

void FsmSpawnAssetAction::OnFinish() {
    SceneObject& place = PlaceOf(GetFsm(), _place);
    const Ref<SceneObject> instance = AssetManager::GetAsset<Template>(Asset)->Instantiate(&place);
    // A figure spawned after the shutters closed has missed their rescaling, so it takes the
    // marker's scale here.
    if (const auto* scale = place.GetComponent<DialogSetPlaceScaleComponent>())
        instance->SetLocalScale(scale->InitScale);
    HideSpawnedFigure(*instance, true);
}

void FsmSpawnPartyAssetAction::OnEnter() {
    const Ref<WorldLevelData> level = Locator::Resolve<WorldLevelData>();
    CharacterView& hero = Deref(Deref(level.Get()).Hero());
    _asset = hero.ViewDescription().Prefab;
    DialogComponent& run = DialogRun(GetFsm());
    // Noted before the load starts, so that the end of the run gives the asset back even if this
    // action is left early.
    run.LoadedAssets.push_back(_asset);
    run.AddUsedPlace(_place);
    const Ref<IFuture> promise = AssetManager::LoadAsset(_asset);
    _promise = promise;
    promise->Run();
    // Runs at once when the figure is loaded already.
    promise->AddListener(FutureCompletionState::Done, {this, &FsmSpawnPartyAssetAction::Finish});
}

void FsmSpawnPartyAssetAction::OnFinish() {
    if (const Ref<IFuture> promise = std::exchange(_promise, nullptr))
        promise->RemoveListener({this, &FsmSpawnPartyAssetAction::Finish});
    // Left before the figure had loaded, the action has nothing to show.
    if (!AssetManager::IsAssetLoaded(_asset)) return;
    const Ref<SceneObject> instance =
        AssetManager::GetAsset<Template>(_asset)->Instantiate(&PlaceOf(GetFsm(), _place));
    // Unlike `FsmSpawnAssetAction`, this leaves any graph on the hero's figure untouched.
    HideSpawnedFigure(*instance, false);
}

void RegisterDialogFsmActions() {
    // The first id stands for the whole set. A new action has to be added below this check, next
    // to the others, for graphs to be able to name it.
    if (FsmFactory::Contains(FsmScanAndLoadAssetsAction::Id)) return;
    FsmFactory::Add<FsmScanAndLoadAssetsAction>(std::string(FsmScanAndLoadAssetsAction::Id));
    FsmFactory::Add<FsmCameraShuttersAction>(std::string(FsmCameraShuttersAction::Id));
    FsmFactory::Add<FsmDialogCameraAction>(std::string(FsmDialogCameraAction::Id));
    FsmFactory::Add<FsmDialogTextAction>(std::string(FsmDialogTextAction::Id));
    FsmFactory::Add<FsmDialogSetAnimatorBoolAction>(std::string(FsmDialogSetAnimatorBoolAction::Id));
    FsmFactory::Add<FsmTurnAssetAction>(std::string(FsmTurnAssetAction::Id));
    FsmFactory::Add<FsmFinishDialogAction>(std::string(FsmFinishDialogAction::Id));
    FsmFactory::Add<FsmSetAssetAlphaAction>(std::string(FsmSetAssetAlphaAction::Id));
    FsmFactory::Add<FsmSpawnAssetAction>(std::string(FsmSpawnAssetAction::Id));
    FsmFactory::Add<FsmSpawnPartyAssetAction>(std::string(FsmSpawnPartyAssetAction::Id));
}

} // namespace Saltwake::World
