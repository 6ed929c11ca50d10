#pragma once

namespace Brackenvow
{

class Scene;

/// Creates the persistent objects and binds the services that last for the whole run, after the data assets. Call it
/// while the persistent scene is being built.
class TalvorInstaller
{
public:
    static void InstallBindings(Scene& persistent);
};

} // namespace Brackenvow
