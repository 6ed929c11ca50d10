#pragma once

#include <string>

namespace Brackenvow::Net
{

/// An absolute http, https, ws or wss URL, taken apart.
struct Url
{
    /// Throws `std::invalid_argument` for anything else.
    static Url Parse(const std::string& text);

    std::string Scheme;
    /// An IPv6 address is without its brackets.
    std::string Host;
    int Port = 0;
    std::string Path;
    /// Without its question mark.
    std::string Query;

    bool IsSecure() const { return Scheme == "https" || Scheme == "wss"; }
    bool IsLoopback() const;

    /// The host, and the port unless it is the scheme's own.
    std::string Authority() const;
    std::string Target() const { return Query.empty() ? Path : Path + '?' + Query; }
    std::string ToString() const { return Scheme + "://" + Authority() + Target(); }

    /// `value` must be escaped already.
    void AddToQuery(const std::string& name, const std::string& value);
};

} // namespace Brackenvow::Net
