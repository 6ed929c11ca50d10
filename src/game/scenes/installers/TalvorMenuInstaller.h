#pragma once

namespace Brackenvow
{

class Scene;

/// Binds the services that last as long as the menu's scene.
class TalvorMenuInstaller
{
public:
    static void InstallBindings(Scene& scene);
};

} // namespace Brackenvow
