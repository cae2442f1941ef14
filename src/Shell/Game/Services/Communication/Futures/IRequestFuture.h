#pragma once

#include "Engine/Platform/HttpMessage.h"
#include "Runtime/Futures/CoroutineFuture.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

/// One exchange with the game server. It completes forcibly when no answer came.
class IRequestFuture : public CoroutineFutureBase {
public:
    /// The answer; absent until it has come, and after a failure.
    const std::optional<std::string>& Result() const { return _result; }
    const HttpHeaders& ResponseHeaders() const { return _responseHeaders; }

protected:
    void SetAnswer(std::string result, HttpHeaders headers) {
        _result = std::move(result);
        _responseHeaders = std::move(headers);
    }

private:
    std::optional<std::string> _result;
    HttpHeaders _responseHeaders;
};

} // namespace Saltwake::Game
