#pragma once

#include "Engine/Platform/HttpMessage.h"

struct curl_slist;

namespace Saltwake::Engine {

/// One request in libcurl's hands, for `HttpClient`. Destroying it abandons the transfer.
class CurlTransfer {
public:
    /// The request must outlive the transfer: its body is not copied.
    explicit CurlTransfer(const HttpRequest& request);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer();

    /// Joins the transfers that `AdvanceAll` moves on.
    void Start();
    /// Does what can be done without waiting.
    static void AdvanceAll();
    /// Performs this one alone, to its end.
    void Run();

    bool IsFinished() const { return _isFinished; }
    HttpResponse TakeResponse() { return std::move(_response); }

private:
    void SetHeaders(const HttpHeaders& headers);
    void Finish(int result);

    void* _handle;
    curl_slist* _headers = nullptr;
    HttpResponse _response;
    bool _isStarted = false;
    bool _isFinished = false;
};

} // namespace Saltwake::Engine
