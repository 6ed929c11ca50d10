#pragma once

#include "client-sdk/http/IJsonWrapper.h"

namespace Brackenvow
{

/// How the game has the SDK write and read its bodies: names as declared, enumerations as numbers, no indentation.
/// That is what the SDK's own wrapper does.
using GameJsonWrapper = Sdk::DefaultJsonWrapper;

} // namespace Brackenvow
