/*
 * Runs one exchange as a coroutine: wait for the optional check, send, store the answer, complete.
 * A failed exchange is repeated while resends remain, and after that the future completes
 * forcibly, which tells the listener that no usable answer came. Whether it completes or is
 * abandoned, Release drops the HTTP exchange and the check.
 */
#include "Shell/Game/Services/Communication/Futures/CommunicationRequestFuture.h"

#include "Base/Log.h"
#include "Base/Strings.h"
#include "Engine/Platform/HttpClient.h"
#include "Shell/Config/Config.h"
#include "Shell/Game/Futures/EngineAsyncOperationFuture.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Loops/CustomLoops.h"
#include "Shell/Game/Services/Communication/WebRequestHelper.h"
#include "Shell/Game/Utils/CompressUtil.h"

namespace Saltwake::Game {

namespace {

// Counted in characters, not bytes: a message of 256 is still sent plain, one of 257 is packed if
// the configuration allows it.
constexpr size_t LongestPlainMessage = 256;
constexpr float FlushCheckSeconds = 0.3f;

} // namespace

CommunicationRequestFuture::CommunicationRequestFuture(std::string uri, std::string data,
                                                       std::string contentType, int resendCounter,
                                                       Delegate<bool()> flashingCheckFunc)
    : _uri(std::move(uri)), _data(std::move(data)), _contentType(std::move(contentType)),
      _resendCounter(resendCounter), _flashingCheckFunc(std::move(flashingCheckFunc)) {}

CommunicationRequestFuture::~CommunicationRequestFuture() = default;

Routine CommunicationRequestFuture::Exchange() {
    // The check is polled rather than signalled, so sending can lag up to about 0.3 seconds behind
    // the moment it holds.
    while (_flashingCheckFunc && !_flashingCheckFunc())
        co_yield FutureUtil::Wait(FlushCheckSeconds, CustomLoops::ServerCommunication)->Run();

    while (true) {
        _exchange = HttpClient::Send(BuildRequest());
        co_yield New<EngineAsyncOperationFuture>(_exchange)->Run();

        // This reference points into the exchange that Release lets go, so it must not be read
        // after Complete.
        const HttpResponse& response = _exchange->Response();
        if (response.Succeeded()) {
            // TakeAnswer runs before Complete, so listeners find the result in place. A damaged
            // answer ends the future forcibly and is not resent, since the server did respond.
            Complete(/*force=*/!TakeAnswer(response));
            co_return;
        }
        Log::Error("{} code: {}", response.ErrorText, response.Status);
        // A counter of 2 allows three sends in all, and a counter of 0 just the first.
        if (_resendCounter < 1) break;
        Log::Error("resend {}", --_resendCounter);
    }
    Complete(/*force=*/true);
}

HttpRequest CommunicationRequestFuture::BuildRequest() const {
    const bool isPacked = Config::PackMessage() && Strings::CharacterCount(_data) > LongestPlainMessage;
    HttpRequest request = isPacked
                              ? WebRequestHelper::Post(_uri, CompressUtil::CompressWithDeflate(_data, true))
                              : WebRequestHelper::Post(_uri, _data, _contentType);
    if (isPacked) Log::Info("Compressed len: {}/{}", _data.size(), request.Body.size());
    for (const auto& [name, value] : RequestHeaders) request.Headers.Set(name, value);
    return request;
}

bool CommunicationRequestFuture::TakeAnswer(const HttpResponse& response) {
    return Log::Guarded([&] {
        // The marker decides, not the size or what was sent, so plain and packed answers can both
        // follow any message.
        const bool isPacked = response.Body.starts_with(CompressUtil::Marker);
        SetAnswer(isPacked ? CompressUtil::DecompressWithDeflate(response.Body, true) : response.Body,
                  response.Headers);
    });
}

void CommunicationRequestFuture::OnComplete() {
    IRequestFuture::OnComplete();
    Release();
}

void CommunicationRequestFuture::OnAbandon() {
    IRequestFuture::OnAbandon();
    Release();
}

void CommunicationRequestFuture::Release() {
    // The member is cleared before Abort, so a call that comes back here finds nothing left to
    // abort.
    if (_exchange) std::exchange(_exchange, nullptr)->Abort();
    _flashingCheckFunc = nullptr;
}

} // namespace Saltwake::Game
