#pragma once

namespace Brackenvow
{

class Container;

/// From now on, every application state is built with the services of `scope`. The project's, the menu's and the
/// battle's scopes each call it last, so that a state can have the objects of the scene that it runs in.
class TalvorAppStatesInstaller
{
public:
    static void InstallBindings(Container& scope);
};

} // namespace Brackenvow
