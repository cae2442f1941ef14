#pragma once

#include "Shell/Game/Services/Communication/Futures/IRequestFuture.h"

namespace Saltwake::Engine {
class HttpExchange;
}

namespace Saltwake::Game {

/// Posts one message to the game server, packed when it is long, and unpacks the answer. It is used once.
class CommunicationRequestFuture final : public IRequestFuture {
public:
    /// A failed exchange is repeated `resendCounter` times. With a `flashingCheckFunc`, nothing is sent until
    /// that holds.
    CommunicationRequestFuture(std::string uri, std::string data, std::string contentType, int resendCounter,
                               Delegate<bool()> flashingCheckFunc = {});
    ~CommunicationRequestFuture() override;

    /// To fill before the future runs.
    HttpHeaders RequestHeaders;

private:
    void OnRun() override { Start(Exchange()); }
    void OnComplete() override;
    void OnAbandon() override;

    Routine Exchange();
    HttpRequest BuildRequest() const;
    /// False for a packed answer that is damaged.
    bool TakeAnswer(const HttpResponse& response);
    void Release();

    std::string _uri;
    std::string _data;
    std::string _contentType;
    int _resendCounter;
    Delegate<bool()> _flashingCheckFunc;
    Ref<HttpExchange> _exchange;
};

} // namespace Saltwake::Game
