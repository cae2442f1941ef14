#pragma once

#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/Library.h"

namespace Saltwake::World {

class InteractiveObjectBase;
class InteractiveObjectButtonUIBase;

struct InteractiveObjectsUIView : Component, IView {
    /// Lays the buttons out in the order of its children.
    Weak<UIRect> Container;

    void Describe(Fields& fields) override;
};

/// The HUD's row of action buttons: one for each interactive object that the hero is near and that offers
/// one, the `Quest` buttons first and the `Movement` ones last. The world screen makes it as its part
/// `InteractiveObjects`.
class InteractiveObjectsUI final : public UIObject<InteractiveObjectsUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/InteractiveObjects/InteractiveObjects"};

    /// For every cut-scene: closes the buttons that are still open. The objects get new ones when they ask,
    /// and those that the hero still stands by once the cut-scene is over get them then.
    void CloseAllButtons();
    /// Switches every open button on or off, leaving it open.
    void OnActivate(bool activate);

    /// The button shown for the object, if any.
    InteractiveObjectButtonUIBase* FindButton(const InteractiveObjectBase& object) const;
    size_t ButtonCount() const { return _objects.size(); }

private:
    struct Entry {
        Ref<InteractiveObjectBase> Object;
        Ref<InteractiveObjectButtonUIBase> Button;
    };

    void OnInitialize() override;
    void OnDrop() override;

    void OnAdd(Object* argument);
    void OnStay(Object* argument);
    void OnRemove(Object* argument);
    /// After a cut-scene: a new button for each object whose button it closed and that the hero is still
    /// near, which would otherwise ask again only once she had walked away and back.
    void OfferButtonsAgain();
    /// Whether the object has a button that is still open. A closed one is forgotten.
    bool IsMapped(const InteractiveObjectBase& object);
    void ShowButton(InteractiveObjectBase& object, Ref<InteractiveObjectButtonUIBase> button);
    void OnButtonDropped(IDroppableObject& button);
    void SortButtons();

    std::vector<Entry> _objects;
};

} // namespace Saltwake::World
