#pragma once

#include "engine/scene/Component.h"
#include "game/tools/StandAloneSide.h"

namespace Brackenvow
{

class Application;
class AssetCatalogue;
class Camera;
class CreatureGeneratorDataProvider;

/// The image tool's input file.
struct CreatureGeneratorDto
{
    CreatureType Type{};
    /// Absent or empty, the creature gets a random plain look.
    std::optional<PartMap> NftMetadata;
};
BOOST_DESCRIBE_STRUCT(CreatureGeneratorDto, (), (Type, NftMetadata))

/// The image tool: it builds the creature that the command line names, writes its portrait, and quits. Whatever goes
/// wrong, it logs one error and quits with 1.
class CreatureImageGenerator final : public Component
{
public:
    CreatureImageGenerator(GameObject& spawnParent, Camera& camera, int width, int height);

private:
    void OnStart() override { StartRoutine(Run()); }

    Routine Run();
    /// Gives the input path.
    std::string ReadCommandLine();
    /// False after a failed assembly, which has logged its own error.
    Task<bool> Generate(CreatureGeneratorDto dto);
    /// Warns of each part that the picture will lack because no model has its name.
    void WarnOfUnknownParts(const CreatureGeneratorDto& dto) const;
    void TakeScreenshot();

    Handle<GameObject> _spawnParent;
    Handle<Camera> _camera;
    int _width;
    int _height;
    Injected<Application> _application;
    Injected<AssetCatalogue> _catalogue;
    Injected<CreatureFactory> _creatureFactory;
    Injected<CreatureGeneratorDataProvider> _dataProvider;
    std::string _outputPath;
    StandAloneSide _side;
};

} // namespace Brackenvow
