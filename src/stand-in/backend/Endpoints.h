#pragma once

#include "stand-in/Realm.h"
#include "stand-in/backend/Router.h"

// The backend's endpoints, area by area. The realm must outlive the router.

namespace Brackenvow::StandIn
{

void AddSignInEndpoints(Router& router, Realm& realm);
void AddAccountEndpoints(Router& router, Realm& realm);
void AddStoreEndpoints(Router& router, Realm& realm);
void AddStaticDataEndpoints(Router& router, const Realm& realm);
/// Also serves the creatures' pictures, which are the files of `portraitsFolder`.
void AddCreatureEndpoints(Router& router, Realm& realm, const std::filesystem::path& portraitsFolder);

} // namespace Brackenvow::StandIn
