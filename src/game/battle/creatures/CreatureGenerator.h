#pragma once

#include "game/battle/creatures/CreatureTypes.h"
#include "game/services/sign-in/CreaturePreloaders.h"

namespace Brackenvow
{

class AssetProvider;
class CreatureGeneratorDataProvider;
class GameObject;
class ICustomLogger;
class LocalizationService;
class SkinnedMeshRenderer;
struct Template;

/// Assembles a creature's look from the part models that its part map names. Each scope that has an asset provider
/// of its own owns one. Main thread only.
///
/// Every call builds a whole new set of visuals under the creature. Keep the task on that creature, so that it ends
/// with it: `creature.StartRoutine(generator.Generate(creature, ...))`.
class CreatureGenerator final : public ICreaturePartsPreloader
{
public:
    CreatureGenerator(AssetProvider& assetProvider, CreatureGeneratorDataProvider& dataProvider,
                      LocalizationService& localizationService, ICustomLogger& logger)
        : _assetProvider(assetProvider), _dataProvider(dataProvider), _localizationService(localizationService),
          _logger(logger)
    {}

    /// An empty map gives a random look. Parts without a model are left out.
    Task<> Generate(Handle<WorldCreature> creature, PartMap parts, CreatureType type);
    /// A record without a look of its own is given one, so that it looks the same the next time.
    Task<> Generate(Handle<WorldCreature> creature, CreatureDto* record, CreatureType type);

    Task<> Preload(std::vector<CreatureDto> creatures, std::function<void(const std::string&)> onProgress) override;

    /// A random plain look.
    static NftMetadataDto CreateDefaultMetadata(CreatureType type, bool forTutorial);
    /// A part's name as the catalogue spells it.
    static std::string FixNames(std::string_view name);
    /// The catalogue's key of a part's model for that type.
    static std::string PartKey(CreatureType type, std::string_view part);
    /// Throws std::out_of_range for an unknown type.
    static float BodyScale(CreatureType type);

private:
    GameObject& CreateBody(WorldCreature& creature, const Template& model, CreatureType type) const;
    GameObject& CreatePart(GameObject& body, const Template& model, const std::string& key) const;
    void InitializePart(GameObject& part, const std::string& key, const std::vector<SkinnedMeshRenderer*>& bodyMeshes,
                        GameObject& body, CreatureType type) const;

    AssetProvider& _assetProvider;
    CreatureGeneratorDataProvider& _dataProvider;
    LocalizationService& _localizationService;
    ICustomLogger& _logger;
};

} // namespace Brackenvow
