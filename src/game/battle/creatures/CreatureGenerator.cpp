/*
 * Turns a map of part names into asset keys, loads their models and hangs them on a creature. The
 * body comes first; each other part then goes on its bone, and its meshes are bound to the body's
 * skeleton or else animated on their own. The overload that takes a record only settles its
 * metadata, then passes the map on. Preload builds its keys with the same PartKeys as Generate, so
 * both name an asset alike. Bones and rigs are looked up in the data provider, which must be
 * loaded before.
 */
#include "game/battle/creatures/CreatureGenerator.h"

#include "base/EnumNames.h"
#include "base/TextFormat.h"
#include "engine/animation/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/battle/creatures/ClothesAnimationSync.h"
#include "game/battle/creatures/CreatureGeneratorDataProvider.h"
#include "game/battle/creatures/UnitAnimator.h"
#include "game/battle/creatures/WorldCreature.h"
#include "game/foundation/assets/AssetProvider.h"
#include "game/foundation/data/PartToBoneData.h"
#include "game/foundation/localization/LocalizationService.h"
#include "shared-data/rules/SubtractiveRandom.h"

#include <fmt/core.h>

namespace Brackenvow
{

namespace
{

constexpr std::string_view LogTag = "CreatureGenerator";
constexpr std::string_view LoadingCreaturesParts = "ID_LOGIN_SCREEN_LOADING_CREATURES_PARTS";
constexpr std::string_view LoadedCreaturesParts = "ID_LOGIN_SCREEN_LOADED_CREATURES_PARTS";

// Keeps the key beside its load, since it is needed again to find the bone and to name the part in
// warnings.
struct LoadTask
{
    std::string Part;
    Task<std::shared_ptr<const Template>> Model;
};

/// The asset keys of a look, the body's first.
std::vector<std::string> PartKeys(const PartMap& parts, CreatureType type)
{
    std::vector<PartMap::value_type> entries(parts.begin(), parts.end());
    // "Empty" marks a slot with nothing in it, so there is no model to ask for.
    std::erase_if(entries, [](const auto& entry) { return entry.second == "Empty"; });
    // Generate takes the first key for the body, so the "Skins" slot has to lead. The sort is
    // stable, which keeps the other parts in the map's order.
    std::ranges::stable_partition(entries,
                                  [](const auto& entry) { return entry.first.find("Skin") != std::string::npos; });

    std::vector<std::string> keys;
    for (const auto& [slot, part] : entries)
        keys.push_back(CreatureGenerator::PartKey(type, part));
    return keys;
}

/// For a part that fits no mesh of the body: its topmost object below `top` animates itself.
void AddAnimatorToParent(GameObject& mesh, const GameObject* top)
{
    GameObject* object = &mesh;
    // Climbs until the parent is `top`: in top > a > b > mesh it stops at a. If `top` is not above
    // the mesh, it runs out of parents and nothing is added.
    while (object && object->Parent() != top)
        object = object->Parent();
    if (!object)
        return;
    object->AddComponent<Animator>();
    object->GetTransform().SetLocalRotation(NoRotation);
}

} // namespace

// The handle and the map are taken by value, because the coroutine still uses them after the
// caller's arguments may be gone.
Task<> CreatureGenerator::Generate(Handle<WorldCreature> creature, PartMap parts, CreatureType type)
{
    if (parts.empty())
        parts = *CreateDefaultMetadata(type, /*forTutorial=*/false).Attributes;

    // Every load is requested before the first is awaited. They are then awaited in list order, so
    // the body stands before a part needs it.
    std::vector<LoadTask> loads;
    for (const std::string& key : PartKeys(parts, type))
        loads.push_back({key, _assetProvider.GetAddressable<Template>(key)});

    Handle<GameObject> body;
    std::vector<SkinnedMeshRenderer*> bodyMeshes;
    for (LoadTask& load : loads)
    {
        const auto model = co_await load.Model;
        // The creature may have been destroyed during the wait, so the handle is checked after
        // each load, before anything is attached.
        if (!creature)
            co_return;
        if (model && &load == &loads.front())
        {
            body = CreateBody(*creature, *model, type);
            // Collected before any part is attached, so a part can match only the body's own
            // meshes, never itself or another part.
            bodyMeshes = body->GetComponentsInChildren<SkinnedMeshRenderer>();
        }
        else if (model && body)
        {
            InitializePart(CreatePart(*body, *model, load.Part), load.Part, bodyMeshes, *body, type);
        }
    }
    if (body)
        body->GetComponent<UnitAnimator>()->PostGenerateInit();
    // Also reached when the body has no model, in which case the other parts are skipped, so a
    // wait for the visuals still ends.
    creature->SetVisualsReady();
}

// Not a coroutine itself: the record is read and changed before this returns, and the task gets a
// copy of the map. The record therefore need not outlive the call. A null record builds nothing
// and does not mark the visuals ready.
Task<> CreatureGenerator::Generate(Handle<WorldCreature> creature, CreatureDto* record, CreatureType type)
{
    if (!record)
    {
        _logger.OnLogError(LogTag, "CreatureDto is null");
        return {};
    }
    std::optional<NftMetadataDto>& metadata = record->NftMetadata;
    // A tutorial record is given a new look on each call, even if it already has one.
    if (!metadata || !metadata->Attributes || metadata->Attributes->empty() || record->ForTutorialMode)
    {
        _logger.OnLogError(LogTag, "Could not find metadata for creature(is null) " + record->Id +
                                       ". Creating default metadata");
        metadata = CreateDefaultMetadata(record->Type, record->ForTutorialMode);
    }
    return Generate(std::move(creature), *metadata->Attributes, type);
}

Task<> CreatureGenerator::Preload(std::vector<CreatureDto> creatures,
                                  std::function<void(const std::string&)> onProgress)
{
    using enum CreatureType;
    // One group is one step of progress: four plain looks, one for each type, and one for each
    // creature with attributes. Three such creatures make seven steps, shown as 1/7 to 7/7.
    std::vector<std::vector<std::string>> groups;
    for (const CreatureType type : {Glimmerkin, Tidefang, Marrowick, Brimlet})
        groups.push_back(PartKeys(*CreateDefaultMetadata(type, /*forTutorial=*/true).Attributes, type));
    for (const CreatureDto& creature : creatures)
    {
        if (creature.NftMetadata && creature.NftMetadata->Attributes)
            groups.push_back(PartKeys(*creature.NftMetadata->Attributes, creature.Type));
        else
            _logger.OnLogError(LogTag, "Creature has no NFT metadata to preload");
    }

    for (std::size_t done = 1; done <= groups.size(); ++done)
    {
        co_await _assetProvider.PreloadAssets(groups[done - 1], /*fromResources=*/false);
        if (onProgress)
            onProgress(
                fmt::format("{0} {1}/{2}", _localizationService.GetText(LoadingCreaturesParts), done, groups.size()));
    }
    if (onProgress)
        onProgress(_localizationService.GetText(LoadedCreaturesParts));
}

NftMetadataDto CreatureGenerator::CreateDefaultMetadata(CreatureType type, bool forTutorial)
{
    NftMetadataDto metadata;
    metadata.Attributes = std::make_shared<PartMap>();
    if (forTutorial)
        metadata.Name = "Tutorial";

    SubtractiveRandom random;
    // Fills a slot with a name and a number, such as "Skin 3" in "Skins", which PartKey later
    // spells "skin 3".
    const auto draw = [&](const char* slot, std::string_view part, int variants) {
        (*metadata.Attributes)[slot] = fmt::format("{0} {1}", part, random.Next(1, variants + 1));
    };
    draw("Skins", "Skin", 4);
    draw("Eyes", "Eyes", 4);
    // A Brimlet stays with skin and eyes alone, while a Marrowick gets both wings and a tail.
    if (type == CreatureType::Tidefang)
        draw("Teeth", "Teeth", 2);
    if (type == CreatureType::Marrowick || type == CreatureType::Glimmerkin)
        draw("Wings", "Wings", 2);
    if (type == CreatureType::Marrowick)
        draw("Tail", "Tail", 2);
    return metadata;
}

std::string CreatureGenerator::FixNames(std::string_view name)
{
    std::string fixed = ToLower(name);
    // The check keeps "eyes" from becoming "eyess", as "eye" is also found inside it; "clothes"
    // needs the same below. "Eye 2" becomes "eyes 2", and "Cap 1" becomes "hat 1".
    if (fixed.find("eyes") == std::string::npos)
        fixed = ReplaceAll(fixed, "eye", "eyes");
    fixed = ReplaceAll(fixed, "cap", "hat");
    if (fixed.find("clothes") == std::string::npos)
        fixed = ReplaceAll(fixed, "cloth", "clothes");
    return fixed;
}

std::string CreatureGenerator::PartKey(CreatureType type, std::string_view part)
{
    return fmt::format("{0}/{1}", EnumName(type), FixNames(part));
}

float CreatureGenerator::BodyScale(CreatureType type)
{
    switch (type)
    {
    case CreatureType::Brimlet:
    case CreatureType::Marrowick:
        return 2;
    case CreatureType::Tidefang:
        return 3;
    case CreatureType::Glimmerkin:
        return 2.5f;
    default:
        // A new creature type needs a case above, or building its body throws.
        throw std::out_of_range("No body scale is known for the creature type " + EnumName(type) + ".");
    }
}

GameObject& CreatureGenerator::CreateBody(WorldCreature& creature, const Template& model, CreatureType type) const
{
    GameObject& body = creature.GetObject().Instantiate(model);
    body.GetTransform().SetLocalScale(BodyScale(type));
    body.AddComponent<Animator>();
    body.AddComponent<UnitAnimator>().Init(_dataProvider, type);
    for (SkinnedMeshRenderer* mesh : body.GetComponentsInChildren<SkinnedMeshRenderer>())
        mesh->GetObject().Layer = Layer::Named("Creatures");
    return body;
}

GameObject& CreatureGenerator::CreatePart(GameObject& body, const Template& model, const std::string& key) const
{
    const std::string* boneName = _dataProvider.GetPartToBoneData().GetBone(key);
    // A part with no bone on record hangs on the body itself.
    GameObject* bone = boneName ? body.FindRecursive(*boneName) : &body;
    // Without its bone it still belongs to the creature, and must not stay behind when that is destroyed.
    return (bone ? *bone : body).Instantiate(model);
}

void CreatureGenerator::InitializePart(GameObject& part, const std::string& key,
                                       const std::vector<SkinnedMeshRenderer*>& bodyMeshes, GameObject& body,
                                       CreatureType type) const
{
    const std::string* rigName = _dataProvider.GetPartToBoneData().GetRigName(type);
    const GameObject* rig = rigName ? body.FindChild(*rigName) : nullptr;
    // Without a rig the part stays where it was attached, with its own pose and unbound meshes.
    if (!rig)
        return _logger.OnLogWarning(LogTag, "Rig " + (rigName ? *rigName : "") + " not found");

    Transform& pose = part.GetTransform();
    // Takes the rig's world rotation out of the part's own. If the rig is turned 90 degrees about
    // the up axis, a part with no turn of its own gets -90.
    pose.SetLocalRotation(glm::inverse(rig->GetTransform().Rotation()) * pose.LocalRotation());
    pose.SetLocalScale(rig->GetTransform().LocalScale());

    // Each mesh is matched by itself, so one mesh of a part may follow the skeleton while another
    // needs an animator. The first body mesh that has all the bones is used.
    for (SkinnedMeshRenderer* mesh : part.GetComponentsInChildren<SkinnedMeshRenderer>())
    {
        auto& sync = mesh->GetObject().AddComponent<ClothesAnimationSync>();
        mesh->Shadows = ShadowCasting::Off;
        const auto target =
            std::ranges::find_if(bodyMeshes, [&](const auto* each) { return sync.CanCreateBoneMap(*each); });
        if (target != bodyMeshes.end())
        {
            sync.SetTarget(**target);
            continue;
        }
        _logger.OnLogWarning(LogTag, "Could not find renderer to map to for part " + key + ". Using animator");
        AddAnimatorToParent(mesh->GetObject(), rig->Parent());
    }
}

} // namespace Brackenvow
