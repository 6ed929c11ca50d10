#pragma once

#include "engine/assets/AssetCatalogue.h"
#include "game/foundation/data/ServerData.h"

namespace Brackenvow
{

class Container;

/// Reads the data assets and binds each under its own type. A file at fault throws an error with its name and field.
class TalvorDataInstaller
{
public:
    /// A "ServerData.json" in `dataFolder` takes the place of the content's, so that a deployment's keys need never
    /// lie among the sources.
    TalvorDataInstaller(std::filesystem::path contentFolder, const std::filesystem::path& dataFolder,
                        AssetCatalogue catalogue);

    /// May be changed until it is bound.
    Brackenvow::ServerData ServerData;

    void InstallBindings(Container& scope) const;

private:
    template <class T>
    T Read(std::string_view name) const;

    void BindCampaign(Container& scope) const;

    std::filesystem::path _contentFolder;
    AssetCatalogue _catalogue;
};

} // namespace Brackenvow
