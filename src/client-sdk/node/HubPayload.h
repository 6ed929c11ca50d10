#pragma once

#include "net/hub/HubProtocol.h"
#include "shared-data/payload/ObjectTransformHelper.h"

namespace Brackenvow::Sdk
{

/// None for a null argument. Throws `PayloadError` for one that is not a T.
template <class T>
std::optional<T> DecodePayload(const Net::HubArgument& argument)
{
    return argument ? ObjectTransformHelper::ToObject<T>(*argument) : std::nullopt;
}

/// The arguments of a call that carries `record`.
template <class T>
Net::HubArguments EncodePayload(const T& record)
{
    return {ObjectTransformHelper::ToByteArray(record)};
}

} // namespace Brackenvow::Sdk
