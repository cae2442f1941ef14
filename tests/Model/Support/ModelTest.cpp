/*
 * Builds the context that a model test runs in and rebuilds it from its own save, keeping the game
 * data and the clock. Loading and reloading both end in Start, which destroys the old context
 * first, so references to its models must not be used afterwards.
 */
#include "tests/Model/Support/ModelTest.h"

namespace Saltwake::BL {

RawNode ParseNode(std::string_view text, std::string key) {
    return RawNode(Json::Parse(text), std::move(key));
}

IContext& ModelTest::Load(std::string_view gameData, std::string_view savedState) {
    return Load(ParseNode(gameData), ParseNode(savedState));
}

IContext& ModelTest::Load(const RawNode& gameData, const RawNode& savedState) {
    _gameData = gameData;
    return Start(savedState);
}

IContext& ModelTest::Reload() {
    // The save is read before Start destroys the context that it comes from.
    return Start(ParseNode(SavedText()));
}

IContext& ModelTest::Start(const RawNode& initNode) {
    if (_context) _context->Destroy();
    ContextSession session;
    // Set before the context is made, so that models already see the test's clock while they are
    // built.
    session.SetOverriddenTime(_nowMs);
    _context = MakeContext(initNode, _gameData, session);
    return *_context;
}

void ModelTest::AdvanceTime(int64_t milliseconds) {
    _nowMs += milliseconds;
    // Without a context the new time is only kept, and Start passes it on.
    if (_context) _context->GetContextSession().SetOverriddenTime(_nowMs);
}

Ref<IContext> ModelTest::MakeContext(const RawNode& initNode, const RawNode& repositories,
                                     const ContextSession& session) {
    const auto context = New<ContextBase>(initNode, repositories, session);
    context->AddCollection<RandomCollection, RandomDataSource>("random");
    Populate(*context);
    return context;
}

} // namespace Saltwake::BL
