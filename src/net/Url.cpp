/*
 * Splits a URL with libcurl's parser and puts the parts together again. `Parse` settles the forms
 * that the other methods rely on: a host without brackets and a port that is filled in even when
 * the text has none.
 */
#include "net/Url.h"

#include <curl/curl.h>

#include <memory>
#include <stdexcept>

namespace Brackenvow::Net
{

namespace
{

// `text` stays null for a part that the URL lacks, which gives an empty string. The caller owns
// what libcurl returns, and the result is copied before `owner` frees it.
std::string Piece(CURLU* url, CURLUPart which)
{
    char* text = nullptr;
    curl_url_get(url, which, &text, 0);
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text ? text : "";
}

int DefaultPort(const Url& url)
{
    return url.IsSecure() ? 443 : 80;
}

} // namespace

Url Url::Parse(const std::string& text)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    // libcurl may be built without ws and wss, so unknown schemes pass here and are sorted out
    // below. Dot segments stay as written: "/a/../b" does not become "/b".
    const CURLUcode code =
        curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME | CURLU_PATH_AS_IS);
    if (code != CURLUE_OK)
        throw std::invalid_argument(std::string("Invalid URL: ") + curl_url_strerror(code));

    Url url{.Scheme = Piece(parsed.get(), CURLUPART_SCHEME),
            .Host = Piece(parsed.get(), CURLUPART_HOST),
            .Path = Piece(parsed.get(), CURLUPART_PATH),
            .Query = Piece(parsed.get(), CURLUPART_QUERY)};
    if (!url.IsSecure() && url.Scheme != "http" && url.Scheme != "ws")
        throw std::invalid_argument("Invalid URL: the scheme must be http, https, ws or wss");

    if (url.Host.starts_with('['))
        url.Host = url.Host.substr(1, url.Host.size() - 2);
    const std::string port = Piece(parsed.get(), CURLUPART_PORT);
    url.Port = port.empty() ? DefaultPort(url) : std::stoi(port);
    return url;
}

bool Url::IsLoopback() const
{
    return Host == "localhost" || Host == "127.0.0.1" || Host == "::1";
}

std::string Url::Authority() const
{
    // A colon in the host means IPv6. "::1" with http gives "[::1]:8080" for port 8080, but
    // "[::1]" for port 80.
    const std::string host = Host.find(':') == std::string::npos ? Host : '[' + Host + ']';
    return Port == DefaultPort(*this) ? host : host + ':' + std::to_string(Port);
}

void Url::AddToQuery(const std::string& name, const std::string& value)
{
    Query += (Query.empty() ? "" : "&") + name + '=' + value;
}

} // namespace Brackenvow::Net
