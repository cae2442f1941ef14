/*
 * Declares an archive window for comics, the card shown for one comic and the card that closes a
 * volume. The window keeps the comic collection, a map from comics to view descriptions, the
 * current volume and the cards it holds. A card keeps its own press state and reports through
 * signals: started, finished, not downloaded, and four pointer gestures. The window has a handler
 * of matching signature for each gesture, so a drag that begins on a card can still reach the
 * list. The view structs hold the scene references and bind them in Describe.
 */
#pragma once

#include "Base/OrderedMap.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEvent.h"
#include "Engine/UI/Text.h"
#include "Runtime/Futures/SemaphoreFuture.h"
#include "Shell/Game/UI/CanvasUIObject.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class AudioClip;
class AudioSource;
class PointerTrigger;
class ScrollView;
} // namespace Saltwake::Engine

namespace Saltwake::Game {
struct ComicsViewDescription;
} // namespace Saltwake::Game

namespace Saltwake::Models {
class Comics;
class ComicsCollection;
} // namespace Saltwake::Models

namespace Saltwake::World {

// The scene handles are Weak, so the view does not keep those objects alive; the two sounds are
// Ref and are held by the view.
struct ComicsCardUIView : Component, IView {
    Weak<SceneObject> DownloadLabel;
    Weak<SceneObject> Notification;
    Weak<UIRect> ItemsContainer;
    Weak<SceneObject> Reward;
    Weak<SceneObject> CardEffect;
    Weak<SceneObject> RewardEffect;
    // The member bears the type's own name, so the type has to be written with its namespace.
    Weak<Engine::Button> Button;
    Weak<Engine::PointerTrigger> Trigger;
    Weak<Engine::Text> ChapterText;
    Weak<Engine::Text> ActText;
    Weak<Engine::Image> ButtonProgress;
    Weak<Engine::Image> Icon;
    Ref<Engine::AudioClip> ProgressStartSound;
    Ref<Engine::AudioClip> ProgressFinishSound;
    float PressedTime = 1;
    float DelayTime = 0.2f;
    // A squared distance, which spares the square root: 400 stands for 20 units. A drag of 12 by
    // 16 gives 144 + 256 = 400, which is just at the limit and not yet beyond it.
    float MaxDistanceSqr = 400;

    void Describe(Fields& fields) override;
};

/// One unlocked comic of a volume, opened by holding it.
class ComicsCardUI final : public UIObject<ComicsCardUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Comics/ComicsCard"};

    ComicsCardUI(Comics& comic, const ComicsViewDescription& view, Ref<SpriteAtlas> atlas);

    Signal<> ComicsStarted;
    Signal<> ComicsFinished;
    Signal<> ComicsNotDownloaded;
    // The four gesture signals carry the event by reference, so a listener that needs it after the
    // call has to copy it.
    Signal<const PointerEvent&> ButtonScrolled;
    Signal<const PointerEvent&> ButtonBeginDragged;
    Signal<const PointerEvent&> ButtonDragged;
    Signal<const PointerEvent&> ButtonEndDragged;

    Comics& GetComics() const { return *_comics; }
    const ComicsViewDescription& ViewDescription() const { return *_viewDescription; }
    bool IsDownloaded() const { return _isDownloaded; }
    float Fill() const { return _fill; }

    void OnButtonDown(const PointerEvent& event);
    void OnButtonUp(const PointerEvent& event);
    /// Beyond `MaxDistanceSqr` from the press, a drag lets the card go.
    void OnDrag(const PointerEvent& event);
    /// These pass the gesture on, so that the list scrolls under the card.
    void OnScroll(const PointerEvent& event);
    void OnBeginDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);

private:
    void OnInitialize() override;
    void OnDrop() override;
    void OnUpdate();
    void UpdateDownloadStatus();
    void OnTakeReward();
    Routine StartComics();

    Ref<Comics> _comics;
    // A plain pointer, unlike the comic and the atlas beside it: the card does not keep the
    // description alive, so the description must outlive the card.
    const ComicsViewDescription* _viewDescription;
    Ref<SpriteAtlas> _atlas;
    bool _buttonPressed = false;
    // The point from which the distance of a drag is measured.
    Vector2 _buttonStartPosition;
    float _buttonPressedElapsed = 0;
    float _fill = 0;
    Weak<Engine::AudioSource> _oneShotAudioSource;
    bool _isDownloaded = false;
    Ref<IFuture> _checkDownloadStatusFuture;
};

/// The closing card of a volume; its template shows all it has.
class EndCardComicsUI final : public UIObject<EmptyView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Comics/EndCard"};
};

// Each of the three volumes has its own button, trigger and notification as separate fields, so a
// further volume needs new fields here and a click handler in the window.
struct ComicsWindowUIView : Component, IView {
    Weak<UIRect> ComicsCardsContainer;
    Weak<SceneObject> DownloadNotification;
    Weak<SceneObject> Volume1Notification;
    Weak<SceneObject> Volume2Notification;
    Weak<SceneObject> Volume3Notification;
    Weak<Engine::ScrollView> CardsScrollRect;
    Weak<SceneObject> DownloadButtonNotification;
    Weak<SceneObject> ComingSoon;
    Weak<Engine::Button> CloseButton;
    Weak<Engine::Button> DownloadButton;
    Weak<Engine::Button> TakeAllRewardButton;
    Weak<Engine::Button> DownloadProgressButton;
    Weak<Engine::Text> DownloadProgressButtonText;
    Weak<Engine::Button> Volume1Button;
    Weak<Engine::Button> Volume2Button;
    Weak<Engine::Button> Volume3Button;
    Weak<Engine::Button> ThreeDotsButton;
    Weak<Engine::PointerTrigger> Volume1ButtonTrigger;
    Weak<Engine::PointerTrigger> Volume2ButtonTrigger;
    Weak<Engine::PointerTrigger> Volume3ButtonTrigger;
    Weak<Engine::PointerTrigger> ThreeDotsTrigger;
    Weak<Engine::Text> VolumeNumber;

    void Describe(Fields& fields) override;
};

/// The archive of the story's comics: volumes as tabs, a card for each unlocked comic, their download and
/// their one-time rewards.
class ComicsWindowUI final : public CanvasUIObject<ComicsWindowUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Comics/ComicsWindow"};
    static constexpr std::string_view UIAtlas = "UIAtlases/UIAtlas0";

    ComicsWindowUI() = default;

    int CurrentVolume() const { return _currentVolume; }
    // Hands out the window's own vector, not a copy, so a caller must not hold an iterator across
    // anything that changes the cards.
    const std::vector<Ref<ComicsCardUI>>& Cards() const { return _comicsCardUis; }
    bool HasEndCard() const { return _endCardComicsUI != nullptr; }

    void OnCloseButtonClick();
    void OnDownloadButtonClick();
    void OnTakeAllRewardButtonClick();

private:
    void OnInitialize() override;
    void OnDrop() override;
    void OnVolume1ButtonClick(const PointerEvent& event);
    void OnVolume2ButtonClick(const PointerEvent& event);
    void OnVolume3ButtonClick(const PointerEvent& event);
    void OnThreeDotsClick(const PointerEvent& event);
    /// A card's gesture, handed to the list of cards.
    void OnButtonScroll(const PointerEvent& event);
    void OnButtonBeginDrag(const PointerEvent& event);
    void OnButtonDrag(const PointerEvent& event);
    void OnButtonEndDrag(const PointerEvent& event);
    void ShowVolume(int volume);
    void SelectTab(Engine::Button& tab);
    void OnUpdate();
    void UpdateComicsCards();
    void UpdateButtons();
    // The result is a reference, so it cannot say that a volume has no tab; the view has volume
    // buttons for 1 to 3.
    Engine::Button& TabOf(int volume) const;

    Ref<ComicsCollection> _comicsCollection;
    // Key and value are both plain pointers, so the map keeps neither the comic nor its
    // description alive.
    OrderedMap<Comics*, const ComicsViewDescription*> _comicsViews;
    std::vector<Ref<ComicsCardUI>> _comicsCardUis;
    // Volumes count from 1, like the numbered fields of the view, while _maxVolume starts at 0,
    // below the first of them.
    int _currentVolume = 1;
    Ref<SpriteAtlas> _atlas;
    Ref<EndCardComicsUI> _endCardComicsUI;
    Ref<SemaphoreFuture> _downloadFuture;
    int _comicsToDownloadCount = 0;
    int _maxVolume = 0;
};

} // namespace Saltwake::World
