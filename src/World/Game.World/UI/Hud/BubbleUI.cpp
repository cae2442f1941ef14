/*
 * Shows phrases in bubbles that float over the world, and decides when a place speaks one. A
 * bubble sets its text, size and position first; a coroutine then fades it in, lets the typewriter
 * run, waits out the timeout, fades it out and closes it. The late update loop types and moves the
 * bubble, and wakes the coroutine through a future when the text is complete. A skip or the hero's
 * leaving cuts the same stages short. The remark component polls its collider, picks a phrase, and
 * uses a lock to limit itself to one remark a visit.
 */
#include "World/Game.World/UI/Hud/BubbleUI.h"

#include "Engine/UI/UISystem.h"

#include "Base/UnsavedRandom.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Runtime/Futures/CompositeFuture.h"
#include "Runtime/Futures/Future.h"
#include "Runtime/Futures/FutureWatcher.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Common/GUI/CameraHelper.h"
#include "Shell/Game/Common/GUI/CanvasHelper.h"
#include "Shell/Game/Common/GameLayers.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Futures/Tweens/AlphaTweens.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/InteractiveObjects/DialogComponentBase.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/UI/Hud/BubblesUI.h"
#include "World/Game.World/UI/Hud/WorldScreenTypes.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.World/WorldSection.h"

namespace Saltwake::World {

namespace {

/// Ends only when it is completed from outside: the typewriter waits on it.
class BreakFuture final : public Future {
    void OnRun() override {}
    void OnComplete() override {}
};

// Texts and images are tweened by two futures under one composite, so Show can wait for the whole
// bubble with a single yield.
Ref<IFuture> Fade(SceneObject& root, float from, float to) {
    return New<CompositeFuture>(FutureList{
        New<UITextsMeshAlphaCompositeFuture>(&root, from, to, BubbleUIBase::FadeTime, Loops::LateUpdate),
        New<UIImagesAlphaCompositeFuture>(&root, from, to, BubbleUIBase::FadeTime, Loops::LateUpdate)});
}

} // namespace

// A hosted bubble is also closed when BubblesUI hides. One put straight on the canvas is not in
// that list, and ends by its own routine or by whoever holds it.
void ShowBubble(IUIObject& bubble) {
    if (auto* bubbles = UIManager::Instance().GetScreenUIObject<BubblesUI>(WorldScreenTypes::Bubbles))
        bubbles->CreateBubble(bubble);
    else
        UIManager::Instance().CreateUiObject(&bubble,
                                             CanvasHelper::Get(WorldSection::WorldCanvas).GetSceneObject());
}

// Both buttons are required for either kind of bubble, since each turns one on and the other off
// without checking them.
void BubbleUIBaseView::Describe(Fields& fields) {
    fields.Required("Back", Back);
    fields.Required("TextTransform", TextTransform);
    fields.Required("SkipButton", SkipButton);
    fields.Required("SkipButton1", SkipButton1);
    fields.Required("Text", Text);
}

BubbleUIBase::BubbleUIBase(std::string phrase, float timeout, bool center, float typeWriterSpeed)
    : _typeWriterSpeed(typeWriterSpeed), _phrase(std::move(phrase)), _timeout(timeout), _center(center) {}

BubbleUIBase::BubbleUIBase(Vector3 position, std::string phrase, float timeout, bool center,
                           float typeWriterSpeed)
    : BubbleUIBase(std::move(phrase), timeout, center, typeWriterSpeed) {
    _position = position;
    // Marks the position as exact: Place then uses it without adding Lift, unlike the points taken
    // from an object or the party.
    _usePos = true;
}

BubbleUIBase::BubbleUIBase(SceneObject& worldPoint, std::string phrase, float timeout, bool center,
                           float typeWriterSpeed)
    : BubbleUIBase(std::move(phrase), timeout, center, typeWriterSpeed) {
    _worldPoint = &worldPoint;
}

BubbleUIBase::BubbleUIBase(HeroPartyView& heroPartyView, std::string phrase, float timeout, bool center,
                           float typeWriterSpeed)
    : BubbleUIBase(std::move(phrase), timeout, center, typeWriterSpeed) {
    _heroPartyView = &heroPartyView;
}

void BubbleUIBase::OnInitialize() {
    UIObject::OnInitialize();
    Text& text = *View().Text;
    // A typed bubble starts with nothing visible, and TypeWriter raises this limit one character
    // at a time.
    if (_typeWriterSpeed > 0) text.SetMaxVisibleCharacters(0);
    if (_center) text.SetAlignment({0.5f, 0.5f});
    _camera = CameraHelper::Find(CameraHelper::Main);
    // A key wins over the ready phrase. Either way the text must be set before Fit, which measures
    // its height.
    if (_phraseKey.empty()) text.SetText(_phrase);
    else text.SetKey(_phraseKey);
    Fit();
    LoopOn(Loops::LateUpdate, {this, &BubbleUIBase::OnLateUpdate});
    Play();
    // Placed here as well, so that the bubble has its position before the first late update.
    Place();
}

void BubbleUIBase::ShowBubble() {
    const Ref<IFuture> routine = FutureUtil::Coroutine(Show());
    Binder().AddFuture(routine);
    routine->Run();
}

Routine BubbleUIBase::Show() {
    co_yield Fade(GetSceneObject(), 0, 1)->Run();
    // The speed is read only after the fade-in. If HideAndDrop ran meanwhile it is 0, and the
    // typing stage is left out.
    if (_typeWriterSpeed > 0) {
        // TypeWriter does nothing while this is null, so creating it here keeps characters from
        // appearing during the fade-in.
        _dummyBreak = New<BreakFuture>();
        co_yield _dummyBreak->Run();
        _dummyBreak = nullptr;
    }
    // The timeout is also read late, so a HideAndDrop during the fade-in or the typing turns this
    // into a wait of 0.
    _waitFuture = FutureUtil::Wait(_timeout);
    co_yield _waitFuture->Run();
    _waitFuture = nullptr;
    co_yield Fade(GetSceneObject(), 1, 0)->Run();
    Close();
}

// A negative limit means that the text is shown without one.
bool BubbleUIBase::AllVisible() const {
    Text& text = *View().Text;
    return text.MaxVisibleCharacters() < 0 || text.MaxVisibleCharacters() >= text.CharacterCount();
}

// Works at whatever stage the routine has reached. The two fields are zeroed before a future is
// completed, because the routine reads _timeout once typing ends. At most one of the futures is
// set at a time, and during the fades neither is, so a fade that has begun runs to its end.
void BubbleUIBase::HideAndDrop() {
    _typeWriterSpeed = 0;
    _timeout = 0;
    View().Text->SetMaxVisibleCharacters(-1);
    if (_waitFuture) _waitFuture->Complete();
    if (_dummyBreak) _dummyBreak->Complete();
}

// The width stays as the prefab or the last call left it, and only the height follows the text. A
// text 300 wide and 50 high gets a back of 340 by 90. The language revision is stored here, so
// OnLateUpdate refits once for each change.
void BubbleUIBase::Fit() {
    _languageRevision = UISystem::Instance().LanguageRevision();
    const float width = View().TextTransform->Size().x;
    const float height = View().Text->PreferredHeight();
    View().Back->SetSize({width + Margin, height + Margin});
    View().TextTransform->SetSize({width, height});
}

void BubbleUIBase::OnLateUpdate() {
    // A phrase in another language needs another back, and shows whole at once.
    if (!_phraseKey.empty() && _languageRevision != UISystem::Instance().LanguageRevision()) {
        View().Text->SetMaxVisibleCharacters(-1);
        Fit();
    }
    TypeWriter(LTime::DeltaTime());
    Place();
}

// The speed is in seconds per character, so a smaller value types faster. Time left over is kept
// for the next frame: at 0.05 with 0.12 gathered, two characters appear and 0.02 remains. A long
// frame can thus show several characters.
void BubbleUIBase::TypeWriter(float deltaTime) {
    if (!_dummyBreak || _typeWriterSpeed <= 0) return;
    _eta += deltaTime;
    if (_eta <= _typeWriterSpeed) return;
    const int count = static_cast<int>(_eta / _typeWriterSpeed);
    _eta -= static_cast<float>(count) * _typeWriterSpeed;
    Text& text = *View().Text;
    for (int i = 0; i < count; ++i) {
        // Checked before each step, so the break completes one step after the last character
        // appears. It returns at once, since the resumed routine clears _dummyBreak.
        if (AllVisible()) {
            _dummyBreak->Complete();
            return;
        }
        text.SetMaxVisibleCharacters(text.MaxVisibleCharacters() + 1);
    }
}

void BubbleUIBase::Place() {
    if (!_camera) return;
    Vector3 point = _position;
    if (!_usePos) {
        if (_heroPartyView) point = _heroPartyView->Position();
        else if (_worldPoint) point = _worldPoint->Position();
        // Object and party positions are raised by 3 units, so that the bubble hangs above them.
        point += Vector3(0, Lift, 0);
    }
    const Vector3 screen = _camera->WorldToScreen(point);
    // The depth from the projection is dropped, as the bubble lies flat on its canvas.
    GetSceneObject().SetPosition({screen.x, screen.y, 0});
}

// The kinds.

void DialogBubbleUI::OnInitialize() {
    BubbleUIBase::OnInitialize();
    View().SkipButton->GetSceneObject().SetActive(false);
    View().SkipButton1->GetSceneObject().SetActive(true);
    OnClick(View().SkipButton1.Get(), {this, &DialogBubbleUI::Skip});
    // This is the member that starts the show routine, not the free function of the same name that
    // opens a bubble.
    ShowBubble();
    // With no typing there is nothing to speed up, so the first tap already closes the bubble.
    if (_typeWriterSpeed <= 0) _skipPhase = 1;
}

// A first tap during typing only speeds it up to 0.007 seconds per character and moves the phase
// from 0 to 1. The next tap, or a first one after the text has typed itself out, closes the
// bubble. With _cantSkip set a closing tap is ignored, but typing can still be sped up.
void DialogBubbleUI::Skip() {
    if (_skipPhase == 1 || AllVisible()) {
        if (_cantSkip) return;
        HideAndDrop();
    }
    _typeWriterSpeed = SkipSpeed;
    ++_skipPhase;
}

void WorldBubbleUI::OnInitialize() {
    BubbleUIBase::OnInitialize();
    View().SkipButton1->GetSceneObject().SetActive(false);
    View().SkipButton->GetSceneObject().SetActive(true);
    OnClick(View().SkipButton.Get(), {this, &WorldBubbleUI::Skip});
    ShowBubble();
}

// Remarks.

void BubbleReplaceTextComponent::Describe(Fields& fields) {
    fields.Optional("phrases", Phrases, Meaning::LocaleKey);
    fields.Optional("reputation", Reputation);
}

void BubbleComponent::Describe(Fields& fields) {
    fields.Optional("player", _player);
    fields.Optional("phrases", _phrases, Meaning::LocaleKey);
    fields.Optional("random", _random);
    fields.Optional("probability", _probability);
    fields.Optional("timeout", _timeout);
    fields.Optional("center", _center);
}

void BubbleComponent::OnCreate() {
    _collider = GetSceneObject().GetComponent<Collider>();
    // The collider only marks the area that OnUpdate tests for the hero. Without a collider the
    // component never speaks.
    if (_collider) _collider->SetTrigger(true);
    GEvent::Attach(DialogComponentBase::Start, {this, &BubbleComponent::OnDialogStart});
    GEvent::Attach(DialogComponentBase::Finish, {this, &BubbleComponent::OnDialogFinish});
}

void BubbleComponent::OnDestroy() {
    GEvent::Detach(DialogComponentBase::Start, {this, &BubbleComponent::OnDialogStart});
    GEvent::Detach(DialogComponentBase::Finish, {this, &BubbleComponent::OnDialogFinish});
}

// While _dialog is set, OnUpdate does nothing. The member is emptied before the close, and the
// local reference keeps the bubble alive through the call.
void BubbleComponent::OnDialogStart() {
    _dialog = true;
    // Closing it counts as its end, so the visit has had its remark.
    if (const Ref<WorldBubbleUI> bubble = std::exchange(_bubbleUI, nullptr); bubble && bubble->Alive())
        UIManager::Instance().CloseUiObject(bubble.Get(), /*immediately=*/true);
}

void BubbleComponent::OnUpdate() {
    if (_dialog || !_collider) return;
    _wait += Time::DeltaTime();
    if (_wait < CheckPeriod) return;
    _wait = 0;

    const bool heroInside =
        !Physics::Overlap(*_collider,
                          ColliderFilter::WithoutTriggers(LayerUtil::GetLayerMask(GameLayers::Player)))
             .empty();
    if (!heroInside) {
        _lock = false;
        // Repeated at each check until the bubble has dropped, as _bubbleUI stays set during the
        // fade-out. A hero who returns in that time gets no second bubble.
        if (_bubbleUI && _bubbleUI->Alive()) _bubbleUI->HideAndDrop();
        return;
    }
    if (_bubbleUI || _lock) return;
    // Rolled once a visit: with a probability of 0.3, a value of 0.5 locks the component until the
    // hero has left, while 0.2 lets it speak.
    if (UnsavedRandom::Value() > _probability) {
        _lock = true;
        return;
    }
    const std::vector<std::string> phrases = GetPhrasesId();
    if (phrases.empty()) return;
    const int count = static_cast<int>(phrases.size());
    // In order, the index steps on and wraps to 0 after the last phrase. At random, it moves by an
    // offset that starts at 1, since 0 would repeat the phrase just said: from index 3 of 4, an
    // offset of 2 gives 1. A single phrase is handled apart, as no offset leads away from it.
    if (!_random) _lastPhraseIdx = (_lastPhraseIdx + 1) % count;
    else if (count == 1) _lastPhraseIdx = 0;
    else _lastPhraseIdx = (_lastPhraseIdx + UnsavedRandom::Range(1, count)) % count;
    CreateBubble();
}

// Picks the replacement with the highest reputation from 1 to 100, and falls back to the
// component's own phrases. Of 20, 60, 60 and 150 it takes the first 60: 150 is out of range and a
// tie keeps the earlier one. It also changes state: when the choice differs from last time, the
// phrase index returns to -1, so it must run before the index is advanced.
std::vector<std::string> BubbleComponent::GetPhrasesId() {
    int chosen = -1;
    int best = 0;
    const std::vector<BubbleReplaceTextComponent*> replacements =
        GetSceneObject().GetComponents<BubbleReplaceTextComponent>();
    for (int i = 0; i < static_cast<int>(replacements.size()); ++i) {
        const int reputation = replacements[i]->Reputation;
        if (reputation >= 1 && reputation <= 100 && reputation > best) {
            best = reputation;
            chosen = i;
        }
    }
    if (chosen != _lastComponentIdx) {
        _lastComponentIdx = chosen;
        _lastPhraseIdx = -1;
    }
    return chosen >= 0 ? replacements[chosen]->Phrases : _phrases;
}

void BubbleComponent::CreateBubble() {
    const std::vector<std::string> phrases = GetPhrasesId();
    // GetPhrasesId may have just reset the index to -1 if the choice changed since OnUpdate, and
    // then no bubble is made.
    if (phrases.empty() || _lastPhraseIdx < 0 || _lastPhraseIdx >= static_cast<int>(phrases.size())) return;
    std::string text = Locale::GetString(phrases[_lastPhraseIdx]);
    Ref<WorldBubbleUI> bubble;
    const Ref<WorldLevelData> level = Locator::Resolve<WorldLevelData>();
    if (_player && level && level->HeroParty)
        bubble = New<WorldBubbleUI>(*level->HeroParty, std::move(text), _timeout, _center, 0);
    else bubble = New<WorldBubbleUI>(GetSceneObject(), std::move(text), _timeout, _center, 0);
    // The key, the drop handler and _bubbleUI are all set before the bubble opens, because
    // OnInitialize reads the key to choose its text.
    bubble->SetPhraseKey(phrases[_lastPhraseIdx]);
    bubble->Dropped.Add({this, &BubbleComponent::OnBubbleDropped});
    _bubbleUI = bubble;
    ShowBubble(*bubble);
}

void BubbleComponent::OnBubbleDropped(IDroppableObject&) {
    _bubbleUI = nullptr;
    // Outside the area the next check clears this again; inside, it keeps the place silent until
    // the hero leaves.
    _lock = true;
}

} // namespace Saltwake::World
