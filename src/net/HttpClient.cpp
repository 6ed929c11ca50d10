/*
 * Sends one HTTP request through libcurl and blocks the calling thread until there is an answer, a
 * failure or a cancellation. Send builds a Transfer, whose constructor sets the options and whose
 * Run drives the multi handle. During Run libcurl calls back into Receive, which counts the bytes
 * and passes them to AddHeaderLine or AddBody, and these fill _response. Failed transfers leave as
 * NetworkError, whereas a status such as 404 is an ordinary response.
 */
#include "net/HttpClient.h"

#include "base/TextFormat.h"
#include "net/Url.h"

#include <curl/curl.h>

#include <memory>

namespace Brackenvow::Net
{

namespace
{

constexpr long MaxRedirects = 10;

template <class Handle, auto Release>
using Owned = std::unique_ptr<Handle, std::integral_constant<decltype(Release), Release>>;

/// One request on its way. It goes through a multi handle because only that can be woken from another thread.
class Transfer
{
public:
    Transfer(const HttpClient& client, const HttpRequest& request) : _maxBytes(client.MaxResponseBytes)
    {
        if (!_multi || !_easy)
            throw NetworkError("Could not create an HTTP request.");

        Set(CURLOPT_URL, request.Url.c_str());
        Set(CURLOPT_PATH_AS_IS, 1L);
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(client.Timeout.count()));
        Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(client.ConnectTimeout.count()));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L); // A name look-up that hangs must not hold up a cancelled request.
        Set(CURLOPT_ACCEPT_ENCODING, "");
        Set(CURLOPT_USERAGENT, "Brackenvow");
        Set(CURLOPT_ERRORBUFFER, _error);
        Set(CURLOPT_HEADERFUNCTION, &Receive<&Transfer::AddHeaderLine>);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Receive<&Transfer::AddBody>);
        Set(CURLOPT_WRITEDATA, this);
        if (Url::Parse(request.Url).IsLoopback())
            Set(CURLOPT_PROXY, "");

        SetMethodAndBody(request);
        SetHeaders(request.Headers);
        // Comes last: if an option throws earlier, the destructor does not run, and at that point
        // nothing is attached that it would have to detach.
        curl_multi_add_handle(_multi.get(), _easy.get());
    }

    // libcurl holds pointers to this object and to _error, so it must stay where it is.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { curl_multi_remove_handle(_multi.get(), _easy.get()); }

    HttpResponse Run(const CancellationToken& token)
    {
        // A wake-up sent just before the poll is kept and ends that poll at once, so a
        // cancellation that falls between the check and the poll is not slept through.
        const Subscription wake = token.OnCancel([this] { curl_multi_wakeup(_multi.get()); });
        for (int running = 1; running > 0;)
        {
            token.ThrowIfCancellationRequested();
            Check(curl_multi_perform(_multi.get(), &running));
            if (running > 0)
                Check(curl_multi_poll(_multi.get(), nullptr, 0, 1000, nullptr));
        }

        // Goes first, because libcurl itself reports a refused callback as a plain write error,
        // which would hide the real reason.
        if (_failure)
            std::rethrow_exception(_failure);
        int unread = 0;
        if (const CURLcode result = curl_multi_info_read(_multi.get(), &unread)->data.result; result != CURLE_OK)
            throw NetworkError(*_error ? _error : curl_easy_strerror(result));

        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        _response.Status = static_cast<int>(status);
        return std::move(_response);
    }

private:
    static void Check(CURLMcode code)
    {
        if (code != CURLM_OK)
            throw NetworkError(curl_multi_strerror(code));
    }

    /// Exceptions must not cross the C library, so they wait in `_failure`.
    template <void (Transfer::*Add)(std::string_view)>
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* context)
    {
        auto& transfer = *static_cast<Transfer*>(context);
        try
        {
            // Header lines count as well as body bytes, and redirects do not reset the sum: with a
            // limit of 1000, 300 bytes of headers leave 700 for the body. Exactly the limit still
            // passes.
            transfer._receivedBytes += size;
            if (transfer._receivedBytes > transfer._maxBytes)
                throw NetworkError("The answer is larger than " + std::to_string(transfer._maxBytes) + " bytes.");
            (transfer.*Add)({data, size});
            return size;
        }
        catch (const std::exception& error)
        {
            transfer._failure = std::make_exception_ptr(NetworkError(error.what()));
            return CURL_WRITEFUNC_ERROR;
        }
    }

    void Set(CURLoption option, auto value)
    {
        if (const CURLcode code = curl_easy_setopt(_easy.get(), option, value); code != CURLE_OK)
            throw NetworkError(curl_easy_strerror(code));
    }

    void SetMethodAndBody(const HttpRequest& request)
    {
        if (request.Method == "POST" || request.Method == "PUT" || !request.Body.empty())
        {
            // The size is given explicitly, as the body may hold zero bytes. libcurl does not copy
            // the body, so the request must live until Run returns.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
            Set(CURLOPT_POSTFIELDS, request.Body.data());
        }
        // Setting the fields above makes a POST, and the custom verb then turns it into a PUT, for
        // example. A DELETE without a body skips the block above and just has its verb replaced.
        if (request.Method != "GET" && request.Method != "POST")
        {
            Set(CURLOPT_CUSTOMREQUEST, request.Method.c_str());
            Set(CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_301 | CURL_REDIR_POST_302)); // Keeps the body.
        }
    }

    void SetHeaders(const HttpHeaders& headers)
    {
        const auto add = [this](const std::string& line) {
            _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
        };

        // A name alone removes a header that curl would add; a semicolon sends one that is empty.
        add("Expect:");
        // For posted data libcurl would otherwise name a form type that the caller did not ask
        // for.
        if (!headers.Find("Content-Type"))
            add("Content-Type:");
        for (const auto& [name, value] : headers)
            add(Trim(value).empty() ? name + ';' : name + ": " + value);
        Set(CURLOPT_HTTPHEADER, _headers.get());
    }

    void AddHeaderLine(std::string_view line)
    {
        if (line.starts_with("HTTP/"))
        {
            // Only the last answer of a chain of redirects counts.
            _response = {};
            // In "HTTP/1.1 404 Not Found" the second space stands at index 12 and the reason is
            // "Not Found". HTTP/2 has no reason phrase, so Reason stays empty.
            if (const auto afterStatus = line.find(' ', line.find(' ') + 1); afterStatus != line.npos)
                _response.Reason = Trim(line.substr(afterStatus));
        }
        else if (const auto colon = line.find(':'); colon != line.npos)
        {
            _response.Headers.Set(std::string(line.substr(0, colon)), std::string(Trim(line.substr(colon + 1))));
        }
    }

    void AddBody(std::string_view bytes) { _response.Body += bytes; }

    const std::size_t _maxBytes;
    std::size_t _receivedBytes = 0;
    HttpResponse _response;
    std::exception_ptr _failure;
    char _error[CURL_ERROR_SIZE] = {};
    // Declared ahead of the handles, and so destroyed after them: _easy refers to this list until
    // its clean-up.
    Owned<curl_slist, curl_slist_free_all> _headers;
    Owned<CURLM, curl_multi_cleanup> _multi{curl_multi_init()};
    Owned<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
};

} // namespace

HttpResponse HttpClient::Send(const HttpRequest& request, const CancellationToken& token) const
{
    // Runs once, even with several threads calling, and keeps the code, so a failed start is
    // reported by later calls too.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK)
        throw NetworkError(curl_easy_strerror(started));

    return Transfer(*this, request).Run(token);
}

} // namespace Brackenvow::Net
