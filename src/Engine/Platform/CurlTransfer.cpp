#include "Engine/Platform/CurlTransfer.h"

#include "Engine/Platform/PlatformError.h"

#include <curl/curl.h>

namespace Saltwake::Engine {

namespace {

constexpr long MaxRedirects = 10;

/// Made on first use, because an offline game never needs it, and kept for its open connections.
CURLM* Multi() {
    static CURLM* const multi =
        curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr;
    if (!multi) throw PlatformError("Cannot set up the HTTP client");
    return multi;
}

bool isAnyStarted = false;

size_t AppendBody(char* bytes, size_t, size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, count);
    return count;
}

} // namespace

CurlTransfer::CurlTransfer(const HttpRequest& request) : _handle(curl_easy_init()) {
    if (!_handle) throw PlatformError("Cannot set up an HTTP request");
    curl_easy_setopt(_handle, CURLOPT_PRIVATE, this);
    curl_easy_setopt(_handle, CURLOPT_URL, request.Url.c_str());
    curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_handle, CURLOPT_MAXREDIRS, MaxRedirects);
    // What was asked for securely, with the account's key in its headers, is never repeated in the clear.
    curl_easy_setopt(_handle, CURLOPT_REDIR_PROTOCOLS_STR,
                     request.Url.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(_handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.Timeout.count()));
    curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
    // Or giving up on a request would block the frame until its name look-up ends.
    curl_easy_setopt(_handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(_handle, CURLOPT_WRITEDATA, &_response.Body);
    if (request.Method != "GET") {
        if (request.Method != "POST")
            curl_easy_setopt(_handle, CURLOPT_CUSTOMREQUEST, request.Method.c_str());
        curl_easy_setopt(_handle, CURLOPT_POSTFIELDS, request.Body.data());
        curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
    }
    SetHeaders(request.Headers);
}

CurlTransfer::~CurlTransfer() {
    if (_isStarted) curl_multi_remove_handle(Multi(), _handle);
    curl_easy_cleanup(_handle);
    curl_slist_free_all(_headers);
}

void CurlTransfer::SetHeaders(const HttpHeaders& headers) {
    // To libcurl, "Name:" takes a header away and "Name;" sends an empty one.
    _headers = curl_slist_append(_headers, "Expect:");
    for (const auto& [name, value] : headers)
        _headers = curl_slist_append(_headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
    curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headers);
}

void CurlTransfer::Start() {
    if (const CURLMcode result = curl_multi_add_handle(Multi(), _handle); result != CURLM_OK)
        throw PlatformError(std::string("Cannot start an HTTP request: ") + curl_multi_strerror(result));
    _isStarted = isAnyStarted = true;
}

void CurlTransfer::AdvanceAll() {
    if (!isAnyStarted) return;
    int count = 0;
    curl_multi_perform(Multi(), &count);
    while (const CURLMsg* message = curl_multi_info_read(Multi(), &count)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE) static_cast<CurlTransfer*>(transfer)->Finish(message->data.result);
    }
}

void CurlTransfer::Run() {
    Finish(curl_easy_perform(_handle));
}

void CurlTransfer::Finish(int result) {
    _isFinished = true;
    long status = 0;
    curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
    _response.Status = static_cast<int>(status);
    // The general text, because the detailed one may quote the address and a secret in its query.
    if (result != CURLE_OK) _response.ErrorText = curl_easy_strerror(static_cast<CURLcode>(result));

    constexpr int LastRequest = -1;
    for (curl_header* header = nullptr;
         (header = curl_easy_nextheader(_handle, CURLH_HEADER, LastRequest, header));)
        _response.Headers.Merge(header->name, header->value);
}

} // namespace Saltwake::Engine
