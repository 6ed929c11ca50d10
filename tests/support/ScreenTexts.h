#pragma once

#include "engine/scene/World.h"

namespace Brackenvow::Testing
{

/// The names from the root down to `object`, joined by slashes.
std::string PathOf(const GameObject& object);

/// The texts that the last frame showed, from the back to the front, whether or not something covers them.
std::vector<std::string> ShownTexts(World& world);

/// The same, each with the path of the object that shows it.
std::vector<std::pair<std::string, std::string>> ShownTextsByPlace(World& world);

/// One line for each of those that does not fit its rectangle, runs off the screen, or has a letter that no font has.
std::vector<std::string> ClippedTexts(World& world);

} // namespace Brackenvow::Testing
