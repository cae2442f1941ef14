#pragma once

#include "Engine/Assets/Operation.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Scene.h"
#include "Shell/Game/Futures/EngineAsyncOperationFuture.h"
#include "Shell/Game/Sections/SectionBase.h"

namespace Saltwake::Game {

/// A section without content, which is ready when the test says so.
class TestSection final : public SectionBase {
public:
    using SectionBase::SetInitialized;

    SectionName Section = SectionName::World;
    bool HasStarted = false;

    SectionName Name() const override { return Section; }
    void Suspend() override {}
    void Resume() override {}
    void Describe(Fields& fields) override { fields.Optional("Section", Section); }

private:
    void OnSectionStart() override { HasStarted = true; }
    Routine UnInit() override {
        // The scene is looked up by the name that `Section` holds when the routine runs.
        co_yield New<EngineAsyncOperationFuture>(Scenes::UnloadAsync(EnumName(Section)))->Run();
    }
};

} // namespace Saltwake::Game
