#pragma once

#include <string_view>

namespace Saltwake::BL {

/// One thing that can happen to a model. Categories match by identity, so they are members of one categories
/// object that a collection shares with all its models.
class EventCategory {
public:
    struct Args {};

    EventCategory() = default;
    /// The name is a label for debugging; it must outlive the category.
    explicit EventCategory(std::string_view name) : _name(name) {}
    EventCategory(const EventCategory&) = delete;
    EventCategory& operator=(const EventCategory&) = delete;

    std::string_view Name() const { return _name; }

private:
    std::string_view _name;
};

/// A category whose events carry a `TArgs`. The compiler holds both the raiser and the handlers to that.
template <class TArgs>
class EventCategoryOf : public EventCategory {
public:
    using Args = TArgs;
    using EventCategory::EventCategory;
};

} // namespace Saltwake::BL
