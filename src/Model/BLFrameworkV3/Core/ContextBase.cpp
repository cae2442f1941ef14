/*
 * Holds the top-level models of one context, saves them and takes them apart. `AddChild` stores a
 * model without initialising it and `GetChild` does so on access; saving relies on this to tell
 * opened models from those whose loaded data can be written back. Taking apart walks the ring of
 * models instead of the child map, so it also reaches models outside the tree.
 */
#include "Model/BLFrameworkV3/Core/ContextBase.h"

#include "Model/BLFrameworkV3/Core/Link.h"
#include "Model/BLFrameworkV3/Core/SerializeUtil.h"

namespace Saltwake::BL {

ContextBase::ContextBase(const RawNode& initNode, const RawNode& repositories,
                         const ContextSession& contextSession)
    : _initNode(initNode), _repositories(repositories), _contextSession(contextSession) {}

ContextBase::~ContextBase() {
    // Must run here, while the ring and the children still exist as members.
    Destroy();
}

IModel& ContextBase::GetChild(std::string_view key) {
    IModel& child = *_children.At(key);
    child.Initialize();
    return child;
}

bool ContextBase::IsCreated(std::string_view key) const {
    return _children.Contains(key);
}

void ContextBase::AddChild(const Ref<IModel>& child) {
    _children.Add(child->Key(), child);
}

int ContextBase::ChildCount() const {
    throw NotImplementedError("The top-level models cannot be counted");
}

void ContextBase::RemoveChild(std::string_view) {
    throw NotImplementedError("A top-level model cannot be removed");
}

Json ContextBase::Serialize() {
    return SerializeChildren(SerializeUtil::Dict());
}

Json ContextBase::SerializeChildren(Json document) {
    for (const auto& [key, child] : _children) {
        SerializeUtil::SetArg(document, key,
                              child->IsInitialized() ? child->Serialize() : _initNode.GetNode(key).RawData());
    }
    return document;
}

void ContextBase::Destroy() {
    // Nothing is freed before the end of the frame, so the ring holds still.
    std::vector<const void*> lifetimes;
    // The ring's head is a bare node and not a model, so the walk has to stop there before the
    // cast.
    for (RingNode* node = _models.NextInRing(); node != &_models; node = node->NextInRing()) {
        auto* model = static_cast<ModelBase*>(node);
        model->TearDown();
        lifetimes.push_back(&model->GetLifetime());
    }
    // Links are cut in one call, after every model has been torn down.
    LinkBase::CutAllInto(std::move(lifetimes));
}

} // namespace Saltwake::BL
