#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Saltwake::Engine {

/// Header fields in the order in which they were set. Names are compared without regard to case.
class HttpHeaders {
public:
    using Field = std::pair<std::string, std::string>;

    /// Replaces the value of a field that is already there. Throws `ArgumentError` for a name or a
    /// value that would break out of its line.
    void Set(std::string name, std::string value);
    /// Takes a field as a peer sent it. A repeated one is joined to the first with a comma.
    void Merge(std::string name, std::string_view value);
    std::optional<std::string> Find(std::string_view name) const;

    auto begin() const { return _fields.begin(); }
    auto end() const { return _fields.end(); }

private:
    std::vector<Field> _fields;
};

/// A body is always sent whole with its length, never in chunks and with no 100-continue handshake.
/// Certificates are always validated.
struct HttpRequest {
    static HttpRequest Get(std::string url);
    static HttpRequest Post(std::string url, std::string body, std::string contentType);

    std::string Method = "GET";
    std::string Url;
    HttpHeaders Headers;
    std::string Body;
    /// For the whole exchange.
    std::chrono::milliseconds Timeout = std::chrono::seconds(100);
};

struct HttpResponse {
    /// Zero when no answer came.
    int Status = 0;
    HttpHeaders Headers;
    std::string Body;
    /// Why the exchange failed: no connection, the time-out, or a status outside 200 to 299.
    std::string ErrorText;

    bool Succeeded() const { return ErrorText.empty() && Status >= 200 && Status < 300; }
};

} // namespace Saltwake::Engine
