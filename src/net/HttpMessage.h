#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brackenvow::Net
{

/// Header fields in the order in which they were set. Names match whatever their case.
class HttpHeaders
{
public:
    struct Field
    {
        std::string Name;
        std::string Value;
    };

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Field> fields);

    /// Replaces a field of that name. Throws `std::invalid_argument` for text that would break out of its line.
    void Set(std::string name, std::string value);
    void Remove(std::string_view name);
    std::optional<std::string> Find(std::string_view name) const;

    auto begin() const { return _fields.begin(); }
    auto end() const { return _fields.end(); }

private:
    std::vector<Field> _fields;
};

struct HttpRequest
{
    std::string Method = "GET";
    /// Absolute for the client. A server sees the request's target: path and query, still escaped.
    std::string Url;
    HttpHeaders Headers;
    std::string Body;
};

struct HttpResponse
{
    int Status = 200;
    /// The server sends the standard phrase when this is empty.
    std::string Reason;
    HttpHeaders Headers;
    std::string Body;
    /// Sent in place of `Body` by a server: what many answers send alike, such as a stored file, which they share
    /// rather than each holding a copy until its client has read it.
    std::shared_ptr<const std::string> SharedBody;

    bool IsSuccess() const { return Status >= 200 && Status < 300; }
};

/// The standard name of a status, such as "NotFound", or its number when it has none.
std::string HttpStatusName(int status);

} // namespace Brackenvow::Net
