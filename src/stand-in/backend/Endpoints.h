#pragma once

#include "stand-in/Realm.h"
#include "stand-in/backend/Router.h"

// The backend's endpoints, area by area. The realm must outlive the router.

namespace Brackenvow::StandIn
{

/// Told of a player who signs in or asks for their creatures, as each run of the game does when it starts, before the
/// request is answered.
using FreshStartHandler = std::function<void(const std::string& accountId)>;

void AddSignInEndpoints(Router& router, Realm& realm, FreshStartHandler onFreshStart);
void AddAccountEndpoints(Router& router, Realm& realm);
void AddStoreEndpoints(Router& router, Realm& realm);
void AddStaticDataEndpoints(Router& router, const Realm& realm);
/// Also serves the creatures' pictures, which are the files of `portraitsFolder`.
void AddCreatureEndpoints(Router& router, Realm& realm, const std::filesystem::path& portraitsFolder,
                          FreshStartHandler onFreshStart);

} // namespace Brackenvow::StandIn
