/*
 * Turns template and scene files into prototype trees by way of a blueprint. A `Template` owns its
 * prototype until its destructor ends it, and passes it as the original for each copy asked for.
 */
#include "Engine/Scene/Template.h"

#include "Engine/Scene/Blueprint.h"
#include "Engine/Scene/Prototype.h"
#include "Engine/Scene/TreeAssembly.h"

namespace Saltwake::Engine {

// `root` must not be null, as the destructor and the copying methods dereference it unchecked.
Template::Template(Ref<SceneObject> root) : _root(std::move(root)) {}

Template::~Template() {
    // Comes first because it finds the pools through the root, which must still be whole.
    TreeAssembly::ForgetPools(*_root);
    // Components hold their object, so the tree does not fall apart by itself.
    _root->DestroyNow();
}

Ref<SceneObject> Template::Instantiate(SceneObject* parent) const {
    return Engine::Instantiate(*_root, parent);
}

Ref<SceneObject> Template::Instantiate(Vector3 position, float rotation, SceneObject* parent) const {
    return Engine::Instantiate(*_root, position, rotation, parent);
}

// May hand out a copy that `PutBack` kept, where `Instantiate` clones anew.
Ref<SceneObject> Template::Take(Vector3 position, float rotation, SceneObject* parent) const {
    return TreeAssembly::Take(*_root, position, rotation, parent);
}

void RegisterTemplateKinds() {
    // Both loaders capture this pointer by value, so they share one record that outlives this
    // call.
    const auto used = std::make_shared<UsedDocuments>();
    Assets::RegisterKind(".template.json", [used](const AssetFile& file) {
        return New<Template>(BuildPrototype(ReadBlueprint(file, *used), file.Name()));
    });
    Assets::RegisterKind(".scene.json", [used](const AssetFile& file) {
        const Blueprint blueprint = ReadBlueprint(file, *used);
        if (!blueprint.Components.empty() || !blueprint.Properties.empty()) {
            throw ContentError("the top of a scene holds only \"+Name\" objects");
        }
        return New<SceneTemplate>(BuildPrototype(blueprint, file.Name()));
    });
}

} // namespace Saltwake::Engine
