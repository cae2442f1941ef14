/*
 * Keeps the HUD's action buttons in step with the objects near the hero. The objects' events
 * arrive at OnAdd, OnStay and OnRemove; ShowButton creates a button, records it in `_objects` and
 * sorts the row. A button can also close without its object leaving, so an entry may hold a closed
 * one, which IsMapped, SortButtons or OfferButtonsAgain later removes. OnButtonDropped resets the
 * object but leaves the list alone, since CloseAllButtons may be walking it.
 */
#include "World/Game.World/InteractiveObjects/InteractiveObjectsUI.h"

#include "Base/Enum.h"
#include "Engine/Scene/Fields.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/InteractiveObjects/InteractiveObjectBase.h"
#include "World/Game.World/InteractiveObjects/InteractiveObjectButtonUIBase.h"
#include "World/Game.World/InteractiveObjects/UiWindowInteractiveObject.h"
#include "World/Game.World/Section/WorldExtensions.h"

#include <algorithm>

namespace Saltwake::World {

namespace {

InteractiveObjectBase& ObjectOf(Object* argument) {
    return Deref(Cast<InteractiveObjectBase>(argument));
}

bool IsOpen(const Ref<InteractiveObjectButtonUIBase>& button) {
    return button && button->Alive();
}

/// Window objects are ordered among themselves by the name of their window.
std::string NameKey(const InteractiveObjectBase& object) {
    if (const auto* window = As<UiWindowInteractiveObject>(&object))
        return std::string(EnumName(window->WindowType()));
    return {};
}

} // namespace

void InteractiveObjectsUIView::Describe(Fields& fields) {
    fields.Required("Container", Container);
}

void InteractiveObjectsUI::OnInitialize() {
    UIObject::OnInitialize();
    // Empties the container, so that the row holds only buttons made here.
    View().Container->GetSceneObject().DestroyChildren();
    GEvent::Attach(InteractiveObjectBase::ObjectAdded, {this, &InteractiveObjectsUI::OnAdd}, this);
    GEvent::Attach(InteractiveObjectBase::ObjectStayed, {this, &InteractiveObjectsUI::OnStay}, this);
    GEvent::Attach(InteractiveObjectBase::ObjectRemoved, {this, &InteractiveObjectsUI::OnRemove}, this);
    // A cut-scene suspends the world.
    WorldExtensions::Instance().Suspended.Add({this, &InteractiveObjectsUI::CloseAllButtons});
    WorldExtensions::Instance().Resumed.Add({this, &InteractiveObjectsUI::OfferButtonsAgain});
}

void InteractiveObjectsUI::OnDrop() {
    WorldExtensions::Instance().Suspended.Remove({this, &InteractiveObjectsUI::CloseAllButtons});
    WorldExtensions::Instance().Resumed.Remove({this, &InteractiveObjectsUI::OfferButtonsAgain});
    // Must come before the list is cleared, so that OnButtonDropped still finds the entries and
    // can reset their objects.
    CloseAllButtons();
    _objects.clear();
    UIObject::OnDrop();
}

void InteractiveObjectsUI::CloseAllButtons() {
    for (const Entry& entry : _objects) {
        // The entries stay in the list: OfferButtonsAgain reads from them which objects have lost
        // a button.
        if (IsOpen(entry.Button)) GetUIManager().CloseUiObject(entry.Button.Get(), /*immediately=*/true);
    }
}

void InteractiveObjectsUI::OfferButtonsAgain() {
    // Collected first and held strongly, because the closed entries are erased next and ShowButton
    // changes the list, which must not happen while it is being walked. Objects that the hero has
    // left are simply forgotten.
    std::vector<Ref<InteractiveObjectBase>> near;
    for (const Entry& entry : _objects)
        if (!IsOpen(entry.Button) && entry.Object->InZone()) near.push_back(entry.Object);
    std::erase_if(_objects, [](const Entry& entry) { return !IsOpen(entry.Button); });
    for (const Ref<InteractiveObjectBase>& object : near)
        if (Ref<InteractiveObjectButtonUIBase> button = object->CreateButton())
            ShowButton(*object, std::move(button));
}

void InteractiveObjectsUI::OnActivate(bool activate) {
    for (const Entry& entry : _objects) {
        if (IsOpen(entry.Button)) entry.Button->SetActive(activate);
    }
}

InteractiveObjectButtonUIBase* InteractiveObjectsUI::FindButton(const InteractiveObjectBase& object) const {
    for (const Entry& entry : _objects) {
        // A closed button counts as none, even while its entry remains.
        if (entry.Object.Get() == &object && IsOpen(entry.Button)) return entry.Button.Get();
    }
    return nullptr;
}

bool InteractiveObjectsUI::IsMapped(const InteractiveObjectBase& object) {
    const auto found =
        std::ranges::find_if(_objects, [&](const Entry& entry) { return entry.Object.Get() == &object; });
    if (found == _objects.end()) return false;
    if (IsOpen(found->Button)) return true;
    // Closed behind our back, as by a cut-scene: the object is to get a new button.
    _objects.erase(found);
    return false;
}

void InteractiveObjectsUI::OnAdd(Object* argument) {
    InteractiveObjectBase& object = ObjectOf(argument);
    if (IsMapped(object)) return;
    if (Ref<InteractiveObjectButtonUIBase> button = object.CreateButton())
        ShowButton(object, std::move(button));
}

void InteractiveObjectsUI::OnStay(Object* argument) {
    InteractiveObjectBase& object = ObjectOf(argument);
    if (IsMapped(object)) return;
    // CreateButton may offer nothing, and the object must not keep the mark of an earlier button
    // then. While it has none, it comes through here each time it raises `ObjectStayed`.
    object.SetHasButton(false);
    if (Ref<InteractiveObjectButtonUIBase> button = object.CreateButton())
        ShowButton(object, std::move(button));
}

void InteractiveObjectsUI::ShowButton(InteractiveObjectBase& object,
                                      Ref<InteractiveObjectButtonUIBase> button) {
    // The object glows before its button is there, so each way out below that ends without a
    // button has to stop the effect again.
    object.PlayParticles(true);
    try {
        GetUIManager().CreateUiObject(button, View().Container.Get());
    } catch (...) {
        object.PlayParticles(false);
        throw;
    }
    // The button may have been dropped while it was being created. It is not in the list yet, so
    // OnButtonDropped could not reset the object for it.
    if (!button->Alive()) {
        object.PlayParticles(false);
        return;
    }
    // However it goes, by a cut-scene or with the HUD, the object no longer has it.
    Listen(button, &IDroppableObject::Dropped, {this, &InteractiveObjectsUI::OnButtonDropped});
    _objects.push_back({&object, std::move(button)});
    SortButtons();
    // Changes nothing while the effect still plays, and restarts it if it was stopped since the
    // first call.
    object.PlayParticles(true);
    object.SetHasButton(true);
}

void InteractiveObjectsUI::OnButtonDropped(IDroppableObject& button) {
    // An object that has been given a new one meanwhile keeps its mark and its particles. Any other no
    // longer glows: not through a cut-scene, and not after it, when it may have no button to offer.
    const auto found = std::ranges::find_if(_objects, [&](const Entry& entry) {
        return static_cast<IDroppableObject*>(entry.Button.Get()) == &button;
    });
    // OnRemove erases its entry before it closes the button, so that drop ends here and OnRemove
    // resets the object itself.
    if (found == _objects.end()) return;
    found->Object->SetHasButton(false);
    found->Object->PlayParticles(false);
}

void InteractiveObjectsUI::OnRemove(Object* argument) {
    InteractiveObjectBase& object = ObjectOf(argument);
    const auto found =
        std::ranges::find_if(_objects, [&](const Entry& entry) { return entry.Object.Get() == &object; });
    // Either no button was shown, or the object has been here before: RemoveButton leaves it in
    // its zone, so walking away raises `ObjectRemoved` a second time.
    if (found == _objects.end()) return;
    // Keeps the button alive past the erase, which lets go of the entry's reference and makes
    // `found` invalid.
    const Ref<InteractiveObjectButtonUIBase> button = found->Button;
    _objects.erase(found);
    if (IsOpen(button)) GetUIManager().CloseUiObject(button.Get(), /*immediately=*/true);
    object.PlayParticles(false);
    object.SetHasButton(false);
}

void InteractiveObjectsUI::SortButtons() {
    // Closed entries go first, because the comparison and the placing below use each entry's
    // button. The list must not change after this, as `sorted` points into it.
    std::erase_if(_objects, [](const Entry& entry) { return !IsOpen(entry.Button); });
    std::vector<const Entry*> sorted;
    for (const Entry& entry : _objects) sorted.push_back(&entry);
    std::ranges::stable_sort(sorted, [](const Entry* a, const Entry* b) {
        const auto orderA = static_cast<int>(a->Button->GetOrder());
        const auto orderB = static_cast<int>(b->Button->GetOrder());
        if (orderA != orderB) return orderA > orderB;
        return NameKey(*a->Object) < NameKey(*b->Object);
    });
    // Each button is moved to the front in turn, so the last one placed leads the row. Orders 1, 4
    // and 2 are sorted to 4, 2, 1 and shown as 1, 2, 4. Window names of equal order are sorted
    // upwards and so appear in falling order, and where the names are equal too, the newest button
    // comes first.
    for (const Entry* entry : sorted) entry->Button->GetSceneObject().SetSiblingIndex(0);
}

} // namespace Saltwake::World
