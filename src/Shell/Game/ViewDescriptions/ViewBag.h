#pragma once

#include "Shell/Game/ViewDescriptions/DescriptionToViewBinder.h"

/// Gives the view description of a model description. That of "heroes.captain" is read from the entry
/// "^heroes.captain" of the game data when it is first asked for, and outlasts restarts. Main thread only.
///
///     ViewBag::Bind<TriggerDescription, TriggerViewDescription>();
///     const std::string& name = ViewBag::Get<TriggerViewDescription>(quest.Description()).Name();
namespace Saltwake::Game::ViewBag {

/// Turns the name of a collection into that of its presentation entries.
inline constexpr std::string_view PresentationPrefix = "^";

/// Starts afresh, with nothing bound.
void Init(const RawNode& repositories);
/// Every call but Init fails afterwards.
void Clear();
DescriptionToViewBinder& GetBinder();

/// The factory also serves the classes derived from `TDescription`, unless a nearer one is bound. A class can
/// be bound once.
template <class TDescription>
void Bind(ViewDescriptionFactory factory, std::string_view contextNamePrefix = PresentationPrefix) {
    GetBinder().Bind(DescriptionType::Of<TDescription>(), std::move(factory), contextNamePrefix);
}

template <class TDescription, class TView>
void Bind() {
    Bind<TDescription>([](const RawNode& node) { return New<TView>(node); });
}

template <class TDescription>
void Unbind() {
    GetBinder().Unbind(typeid(TDescription));
}

/// Null when the factory gave nothing. Throws when no factory is bound, or when it builds no `TView`.
template <class TView>
const TView* Find(const IDescription& description) {
    return Cast<TView>(GetBinder().Get(description));
}

template <class TView>
const TView& Get(const IDescription& description) {
    return Deref(Find<TView>(description));
}

} // namespace Saltwake::Game::ViewBag
