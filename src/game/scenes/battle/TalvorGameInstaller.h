#pragma once

namespace Brackenvow
{

class Container;
class PlaceCreatures;

/// Binds the services of one battle into its scene's scope. What they load is released when the scene closes.
class TalvorGameInstaller
{
public:
    explicit TalvorGameInstaller(PlaceCreatures& placeCreatures) : _placeCreatures(placeCreatures) {}

    void InstallBindings(Container& scope) const;

private:
    PlaceCreatures& _placeCreatures;
};

} // namespace Brackenvow
