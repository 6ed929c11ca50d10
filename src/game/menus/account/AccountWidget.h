#pragma once

#include "base/Injected.h"
#include "engine/scene/Component.h"
#include "game/services/session/UserService.h"

namespace Brackenvow
{

/// Shows something of the signed-in account and keeps it up to date. It is blank while nobody is signed in.
class AccountWidget : public Component
{
protected:
    virtual void Show(const SDKWrappers::UserService& user) = 0;
    virtual void ClearFields() = 0;

private:
    void OnStart() final;
    void Refresh();

    Injected<SDKWrappers::UserService> _userService;
};

} // namespace Brackenvow
