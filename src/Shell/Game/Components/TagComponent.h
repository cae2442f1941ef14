#pragma once

#include "Engine/Scene/Component.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

/// Lets code find its object by a tag, from its creation to its destruction.
class TagComponent : public Component {
public:
    /// The oldest with that tag, or null.
    static TagComponent* FindTag(std::string_view tag);
    /// Oldest first.
    static std::vector<TagComponent*> FindTags(std::string_view tag);

    // The same; a component of another class is an InvalidCastError.
    template <class T>
    static T* FindTag(std::string_view tag) {
        return Cast<T>(FindTag(tag));
    }

    template <class T>
    static std::vector<T*> FindTags(std::string_view tag) {
        std::vector<T*> typed;
        for (TagComponent* component : FindTags(tag)) typed.push_back(Cast<T>(component));
        return typed;
    }

    /// Another object for the finder's use, which may be inactive.
    SceneObject* Link() const { return _link; }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::string _userTag;
    Weak<SceneObject> _link;
};

} // namespace Saltwake::Game
