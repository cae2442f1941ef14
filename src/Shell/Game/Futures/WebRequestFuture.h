#pragma once

#include "Engine/Platform/HttpMessage.h"
#include "Runtime/Futures/CoroutineFuture.h"
#include "Shell/Game/Library.h"
#include "Shell/Game/Screens/MessageType.h"

namespace Saltwake::Game {

/// Sends a request again and again until it succeeds. After each failure it waits for the scene "Splash",
/// which holds the overlays, tells the player, and waits until the player has dismissed that.
class WebRequestFuture final : public CoroutineFutureBase {
public:
    /// `showError` gives the future, running or not, that ends when its overlay is dismissed.
    WebRequestFuture(HttpRequest request, Delegate<Ref<IFuture>()> showError);
    /// A GET with the game's common settings, whose failures are told by the Info overlay of `errorMessage`.
    WebRequestFuture(std::string url, MessageType errorMessage);

    /// The answer, once the future is done.
    const HttpResponse& DownloadHandler() const { return _answer; }

private:
    void OnRun() override { Start(Fetch()); }
    Routine Fetch();

    HttpRequest _request;
    Delegate<Ref<IFuture>()> _showError;
    HttpResponse _answer;
};

} // namespace Saltwake::Game
