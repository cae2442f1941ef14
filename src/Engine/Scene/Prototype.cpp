/*
 * Builds a tree of objects from a blueprint in four passes: the shape with its components,
 * `OnAttach`, the fields, `OnLoaded`. The first pass queues the blueprint's components with their
 * settings, and the next two work through that queue. Fields wait until the whole tree stands, so
 * a reference may lead to an object that the blueprint lists later. A failure in any pass destroys
 * the tree.
 */
#include "Engine/Scene/Prototype.h"

#include "Engine/Scene/Blueprint.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/TreeAssembly.h"
#include "Engine/Scene/TreeScope.h"

namespace Saltwake::Engine {
namespace {

/// The steps of building, each of which is done for the whole tree before the next begins.
class PrototypeBuilding {
public:
    explicit PrototypeBuilding(const std::string& fileName) : _fileName(fileName) {}

    void Build(const Blueprint& blueprint, SceneObject& root) {
        BuildShape(blueprint, root);
        for (const auto& [component, settings] : _unread) {
            FieldReader(Where(*component)).Within("", [&] { component->OnAttach(); });
        }
        for (const auto& [component, settings] : _unread) ReadFields(*component, settings);
        // Walks the tree anew, inactive objects included, so components that `OnAttach` has added
        // are told as well as the queued ones.
        for (Component* component : root.GetComponentsInChildren<Component>(true)) {
            FieldReader(Where(*component)).Within("", [&] { component->OnLoaded(); });
        }
    }

private:
    std::string Where(const SceneObject& object) const { return _fileName + ": " + object.Path() + ": "; }
    std::string Where(const Component& component) const {
        return Where(component.GetSceneObject()) + component.ComponentName();
    }

    void BuildShape(const Blueprint& blueprint, SceneObject& object) {
        _levelsBelowUse.emplace(&object, blueprint.LevelsBelowUse);
        // Comes before the properties, so that a "layer" of the object's own wins. The children
        // are built after them and inherit the result.
        if (object.Parent()) object.SetLayer(object.Parent()->Layer());
        for (const auto& [key, value] : blueprint.Properties) {
            FieldReader reader(Where(object) + key);
            reader.Within("", [&] { SetProperty(object, key, value, reader); });
        }
        // Children first: being switched off, they would call components that are not attached yet.
        const size_t place = _unread.size();
        for (const Blueprint& child : blueprint.Children) {
            BuildShape(child, TreeAssembly::AddChild(object, child.Name));
        }
        // The object's components go in ahead of those its children have queued: A and B on a
        // parent and C on its child are read as A, B, C. The place is kept as an index, and `next`
        // taken from each `emplace`, since growth invalidates iterators.
        auto next = _unread.begin() + static_cast<ptrdiff_t>(place);
        for (const auto& entry : blueprint.Components) {
            next =
                _unread.emplace(next, &TreeAssembly::AddComponent(object, *entry.Type), entry.Settings) + 1;
        }
    }

    static void SetProperty(SceneObject& object, const std::string& key, const Json& json,
                            FieldReader& reader) {
        if (key == "active") return object.SetActive(json.AsBool());
        if (key == "layer") return object.SetLayer(Layers::FromJson(json));
        if (key == "rotation") return object.SetLocalRotation(json.AsFloat());
        Vector3 vector = key == "scale" ? object.LocalScale() : object.LocalPosition();
        reader.ReadPlain(json, vector);
        if (key == "scale") object.SetLocalScale(vector);
        else object.SetLocalPosition(vector);
    }

    void ReadFields(Component& component, Json settings) const {
        TreeScope scope(component.GetSceneObject(), _levelsBelowUse);
        FieldReader reader(Where(component), &scope);
        if (const Json enabled = settings["enabled"]; !enabled.IsNull()) {
            reader.Within(".enabled", [&] { component.SetEnabled(enabled.AsBool()); });
        }
        // Was applied to the component itself above, so it leaves this copy of the settings before
        // the record is read.
        settings.EditObject().Remove("enabled");
        reader.ReadRecord(settings, [&](Fields& fields) { component.Describe(fields); });
    }

    const std::string& _fileName;
    std::vector<std::pair<Component*, Json>> _unread;
    TreeScope::LevelsBelowUse _levelsBelowUse;
};

} // namespace

Ref<SceneObject> BuildPrototype(const Blueprint& blueprint, const std::string& fileName) {
    Ref<SceneObject> root = New<SceneObject>(blueprint.Name);
    try {
        PrototypeBuilding(fileName).Build(blueprint, *root);
    } catch (...) {
        // Objects and components hold a `Ref` to each other, so letting go of the root would not
        // free the tree.
        root->DestroyNow();
        throw;
    }
    return root;
}

} // namespace Saltwake::Engine
