/*
 * Turns commands into JSON text and wraps them in futures that the caller still has to run. A
 * request is posted as its own JSON value and carries the app version and build in its headers. A
 * batch is an array in queue order and carries the user id alone.
 */
#include "Shell/Game/Services/Communication/Providers/HttpCommunicationProvider.h"

#include "Base/Log.h"
#include "Base/TypeName.h"
#include "Engine/Platform/Files.h"
#include "Shell/Config/BuildInfo.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Services/Communication/Futures/CommunicationRequestFuture.h"

namespace Saltwake::Game {

namespace {

constexpr const char* JsonType = "application/json";
/// A second copy of a message would be applied a second time.
constexpr int NoResends = 0;

// An entry is a separator, one type name per line, then the batch text. Two commands thus give
// four lines if the JSON has no line breaks.
void Record(const std::vector<Ref<ICommand>>& commands, const std::string& batch) {
    std::string entry = "---\n";
    for (const Ref<ICommand>& command : commands) {
        const ICommand& recorded = *command;
        entry += TypeName(typeid(recorded)) + '\n';
    }
    // A recording that fails must not cost the player the batch.
    Log::Guarded([&] { Files::Append(GlobalState::Session(), entry + batch + '\n'); });
}

} // namespace

Ref<IRequestFuture> HttpCommunicationProvider::SendRequest(const std::string& userId, const ICommand& request,
                                                           Delegate<bool()> flashingCheckFunc) {
    // The check travels with the future, which asks it before sending, so the request cannot
    // overtake a batch in flight.
    const auto future = New<CommunicationRequestFuture>(_baseUri, request.Serialize().ToText(), JsonType,
                                                        NoResends, std::move(flashingCheckFunc));
    future->RequestHeaders.Set("userId", userId);
    future->RequestHeaders.Set("ver", BuildInfo::AppVersion());
    future->RequestHeaders.Set("build", BuildInfo::BuildNumber());
    return future;
}

Ref<IRequestFuture> HttpCommunicationProvider::SendCommands(const std::string& userId,
                                                            const std::vector<Ref<ICommand>>& commands) {
    JsonArray messages;
    for (const Ref<ICommand>& command : commands) messages.push_back(command->Serialize());
    std::string batch = Json(std::move(messages)).ToText();
    // Recording has to happen before the text is moved into the future below.
    if (!GlobalState::Session().empty()) Record(commands, batch);

    const auto future = New<CommunicationRequestFuture>(_baseUri, std::move(batch), JsonType, NoResends);
    future->RequestHeaders.Set("userId", userId);
    return future;
}

} // namespace Saltwake::Game
