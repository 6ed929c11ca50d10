/*
 * Turns what the node has to say to a player into hub calls, each carrying one serialised record
 * or none.
 */
#include "stand-in/node/Line.h"

#include "shared-data/payload/HubMethods.h"
#include "shared-data/payload/ObjectTransformHelper.h"

namespace Brackenvow::StandIn
{

using ObjectTransformHelper::ToByteArray;

void Line::SendCurrentRoom(const std::optional<RoomCurrentDto>& room)
{
    Send(HubMethods::CurrentRoom, room ? Net::HubArgument(ToByteArray(*room)) : std::nullopt);
}

void Line::SendState(const RoomStateBundleDto& bundle)
{
    Send(HubMethods::UpdateState, ToByteArray(bundle));
}

void Line::SendError(ErrorType type, const std::string& message)
{
    Send(HubMethods::RoomError, ToByteArray(ServerErrorDto{.Message = message, .Type = type}));
}

void Line::Refuse(ErrorType type, const std::string& message)
{
    // The flag is set even when nothing is sent, and stays set until EndBatch.
    if (!std::exchange(_hasRefused, true))
        SendError(type, message);
}

void Line::Send(const char* method, Net::HubArgument argument)
{
    // A closed line drops the message, so callers need not check IsOpen first.
    if (_peer)
        _peer->Send(method, {std::move(argument)});
}

} // namespace Brackenvow::StandIn
