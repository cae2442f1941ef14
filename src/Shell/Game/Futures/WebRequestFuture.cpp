/*
 * Runs a coroutine that sends the request, waits for the exchange, and either keeps the response
 * and ends or reports the failure and goes round again. The number of attempts has no limit; what
 * paces them is the wait for the future of `_showError`.
 */
#include "Shell/Game/Futures/WebRequestFuture.h"

#include "Engine/Platform/HttpClient.h"
#include "Shell/Game/Futures/EngineAsyncOperationFuture.h"
#include "Shell/Game/Futures/WaitFutures.h"
#include "Shell/Game/Screens/NotificationsComponent.h"
#include "Shell/Game/Services/Communication/WebRequestHelper.h"

namespace Saltwake::Game {

WebRequestFuture::WebRequestFuture(HttpRequest request, Delegate<Ref<IFuture>()> showError)
    : _request(std::move(request)), _showError(std::move(showError)) {}

WebRequestFuture::WebRequestFuture(std::string url, MessageType errorMessage)
    : WebRequestFuture(WebRequestHelper::Get(std::move(url)), [errorMessage] {
          return NotificationsComponent::Instance().ShowNotificationAsync(OverlayUIType::Info, errorMessage,
                                                                          /*closeImmediately=*/false);
      }) {}

Routine WebRequestFuture::Fetch() {
    while (true) {
        // Each round makes a new exchange from the stored request, so the request must not be
        // moved away here.
        const Ref<HttpExchange> exchange = HttpClient::Send(_request);
        co_yield New<EngineAsyncOperationFuture>(exchange)->Run();
        if (exchange->Response().Succeeded()) {
            _answer = exchange->Response();
            co_return;
        }
        co_yield New<WaitSceneFuture>("Splash")->Run();
        co_yield _showError()->Run();
    }
}

} // namespace Saltwake::Game
