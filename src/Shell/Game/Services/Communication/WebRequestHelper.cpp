#include "Shell/Game/Services/Communication/WebRequestHelper.h"

#include "Engine/ApplicationStatic.h"

namespace Saltwake::Game::WebRequestHelper {

namespace {

ApplicationStatic<std::optional<std::chrono::milliseconds>> chosenTimeout;

HttpRequest WithCommonSettings(HttpRequest request) {
    AttachCertificateHandler(request);
    return request;
}

} // namespace

std::chrono::milliseconds Timeout() {
    return chosenTimeout->value_or(DefaultTimeout);
}

void SetTimeout(std::chrono::milliseconds timeout) {
    *chosenTimeout = timeout;
}

HttpRequest Get(std::string url) {
    return WithCommonSettings(HttpRequest::Get(std::move(url)));
}

HttpRequest Post(std::string url, std::string body, std::string contentType) {
    return WithCommonSettings(HttpRequest::Post(std::move(url), std::move(body), std::move(contentType)));
}

void AttachCertificateHandler(HttpRequest& request) {
    request.Timeout = Timeout();
}

} // namespace Saltwake::Game::WebRequestHelper
