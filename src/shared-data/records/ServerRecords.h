/*
 * Tells the client about the server side: its version, the game nodes with their addresses and
 * free places, and the errors that a node or a REST request can return. Records that derive from
 * BaseDto also name it in the base list of their macro line, which makes the base part of their
 * description.
 */
#pragma once

#include "shared-data/records/Record.h"

namespace Brackenvow
{

struct HostVersionDto : BaseDto
{
    int AppServerVersion = 0;
};
BRACKENVOW_RECORD(HostVersionDto, "", (BaseDto), (AppServerVersion))

/// A game node.
struct ServerBundleNodeDto
{
    NullableString Id;
    NullableString IpAddress;
    int Port = 0;
    std::optional<int> PingInMs; ///< measured by the client
    int AvailablePlayerSlots = 0;
};
BRACKENVOW_RECORD(ServerBundleNodeDto, "", (), (Id, IpAddress, Port, PingInMs, AvailablePlayerSlots))

struct ServerBundleDto
{
    DateTime CurrentUtcTime;
    std::vector<ServerBundleNodeDto> Nodes;
};
BRACKENVOW_RECORD(ServerBundleDto, "", (), (CurrentUtcTime, Nodes))

struct ServerErrorField
{
    NullableString Field;
    NullableString Message;
};
BRACKENVOW_RECORD(ServerErrorField, "General.Systems", (), (Field, Message))

struct ServerErrorKeyValue
{
    NullableString Field;
    NullableString Value;
};
BRACKENVOW_RECORD(ServerErrorKeyValue, "General.Systems", (), (Field, Value))

/// A node's error.
struct ServerErrorDto
{
    NullableString Message;
    // Optional because number 0 is SessionExpired: a plain member left at its default would turn
    // an error without a code into an expired session.
    std::optional<ErrorType> Type;
    std::vector<ServerErrorField> Errors;
    std::vector<ServerErrorKeyValue> Data;
};
BRACKENVOW_RECORD(ServerErrorDto, "General.Systems", (), (Message, Type, Errors, Data))

/// The body of a failed REST request.
struct UiException : BaseDto
{
    NullableString Message;
    StringMap Details;
};
BRACKENVOW_RECORD(UiException, "General.Systems", (BaseDto), (Message, Details))

} // namespace Brackenvow
