#pragma once

#include "Model/BLFrameworkV3/Core.h"
#include "Model/BLFrameworkV3/Essentials.h"
#include "tests/Support/Expect.h"

namespace Saltwake::BL {

/// A node over JSON text.
RawNode ParseNode(std::string_view text, std::string key = {});

/// The fixture for tests of models: a context built from JSON text, on a clock that stands still until it is
/// moved. The test fails if anything is left alive once the context is gone.
class ModelTest : public testing::Test {
protected:
    static constexpr int64_t StartTimeMs = 1'700'000'000'000;

    /// Replaces the context.
    IContext& Load(std::string_view gameData, std::string_view savedState = "{}");
    IContext& Load(const RawNode& gameData, const RawNode& savedState);
    /// Saves to text and loads from that, as a restart of the game does. The clock keeps its time.
    IContext& Reload();

    IContext& Context() const { return *_context; }
    template <class T>
    T& Child(std::string_view key) const {
        return _context->GetChild<T>(key);
    }
    template <class T>
    T& ModelAt(std::string_view path) const {
        return PathUtil::GetModel<T>(*_context, path);
    }

    std::string SavedText() const { return _context->Serialize().ToText(); }
    void AdvanceTime(int64_t milliseconds);

    /// Adds the data sources and the top-level models under test. The streams of "random" are already there.
    virtual void Populate(IContext&) {}
    /// Override this instead to test with a context of another class, such as the whole player.
    virtual Ref<IContext> MakeContext(const RawNode& initNode, const RawNode& repositories,
                                      const ContextSession& session);

private:
    IContext& Start(const RawNode& initNode);

    LeakCheck _leakCheck;
    RawNode _gameData;
    int64_t _nowMs = StartTimeMs;
    Ref<IContext> _context;
};

} // namespace Saltwake::BL
