#pragma once

#include "Engine/Platform/HttpMessage.h"
#include "Shell/Game/Library.h"

/// Builds every HTTP request of the game, so that all share one time-out. The client itself never sends in
/// chunks, never asks for 100-continue, and always validates certificates.

namespace Saltwake::Game::WebRequestHelper {

inline constexpr std::chrono::seconds DefaultTimeout{15};

std::chrono::milliseconds Timeout();
/// Holds until the application ends.
void SetTimeout(std::chrono::milliseconds timeout);

HttpRequest Get(std::string url);
HttpRequest Post(std::string url, std::string body, std::string contentType = "application/octet-stream");
/// Applies the common settings to a request that was built elsewhere.
void AttachCertificateHandler(HttpRequest& request);

} // namespace Saltwake::Game::WebRequestHelper
