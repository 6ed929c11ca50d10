#pragma once

#include "base/Encoding.h"

namespace Brackenvow::Net
{

/// Every argument that our hubs exchange is a byte array, or null.
using HubArgument = std::optional<Bytes>;
using HubArguments = std::vector<HubArgument>;

/// A peer may send other numbers, which the protocol says to ignore.
enum class HubMessageType
{
    Invocation = 1,
    Completion = 3,
    Ping = 6,
    Close = 7,
};

struct HubMessage
{
    HubMessageType Type = HubMessageType::Invocation;
    std::string Target;
    HubArguments Arguments;
    /// Present when the sender of an invocation waits for a completion.
    std::optional<std::string> InvocationId;
    std::optional<std::string> Error;
    bool AllowReconnect = false;
};

/// Version 1 of the SignalR JSON hub protocol, for either side. Writers end their record with the separator; readers
/// take one without it, and throw `std::runtime_error` for one that is malformed.
namespace HubProtocol
{

constexpr char RecordSeparator = '\x1e';

std::string Write(const HubMessage& message);
HubMessage Read(std::string_view record);

std::string WriteHandshakeRequest();
/// Also throws for another protocol or version.
void ReadHandshakeRequest(std::string_view record);

std::string WriteHandshakeResponse(const std::optional<std::string>& error = {});
/// Also throws for a refusal.
void ReadHandshakeResponse(std::string_view record);

} // namespace HubProtocol

} // namespace Brackenvow::Net
