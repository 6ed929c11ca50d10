/*
 * Turns one JSON description of a creature into a picture file and sets the program's exit code.
 * Run takes the steps in order: ReadCommandLine gives the input path and fills _outputPath,
 * ReadInput checks the file, Generate assembles the creature, and TakeScreenshot frames, captures
 * and saves it. Faults in the input or the saving travel as exceptions to Run's one handler, while
 * a failed assembly comes back as false, since it was logged where it happened.
 */
#include "game/tools/CreatureImageGenerator.h"

#include "base/Json.h"
#include "base/Waits.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/GroundDecal.h"
#include "engine/scene/World.h"
#include "game/battle/creatures/CreatureFactory.h"
#include "game/battle/creatures/CreatureGenerator.h"
#include "game/battle/creatures/CreatureGeneratorDataProvider.h"
#include "game/battle/creatures/UnitAnimator.h"
#include "game/battle/creatures/WorldCreature.h"
#include "game/battle/ui/CreatureBar.h"
#include "game/foundation/assets/AssetProvider.h"
#include "game/tools/Portrait.h"

#include <fmt/format.h>

namespace Brackenvow
{

namespace
{

CreatureGeneratorDto ReadInput(const std::string& path)
{
    if (std::error_code error; !std::filesystem::is_regular_file(path, error))
        throw std::runtime_error("JSON file not found at path: " + path);
    // The two checks below throw inside this block, so their messages get the prefix too: "Error
    // parsing JSON file: Type must be a number from 1 to 4".
    try
    {
        const auto dto = FromJsonValue<std::optional<CreatureGeneratorDto>>(ParseJsonFile(path));
        if (!dto)
            throw std::runtime_error("it holds null in place of a creature");
        // A Type of 0, which is the DTO's default, falls below the range and is refused.
        if (dto->Type < CreatureType::Brimlet || dto->Type > CreatureType::Glimmerkin)
            throw std::runtime_error("Type must be a number from 1 to 4");
        return *dto;
    }
    catch (const std::exception& failure)
    {
        throw std::runtime_error(std::string("Error parsing JSON file: ") + failure.what());
    }
}

/// An assembly that fails is only logged, and its creature never becomes ready.
Task<bool> WaitForAssembly(Handle<WorldCreature> creature, std::shared_ptr<const bool> hasFailed)
{
    // The captured references stay valid because they point at this coroutine's own parameters,
    // which its frame keeps across the wait.
    co_await WaitUntil([&] { return creature->IsVisualsReady() || *hasFailed; });
    co_return creature->IsVisualsReady();
}

} // namespace

CreatureImageGenerator::CreatureImageGenerator(GameObject& spawnParent, Camera& camera, int width, int height)
    : _spawnParent(spawnParent), _camera(camera), _width(width), _height(height)
{}

Routine CreatureImageGenerator::Run()
{
    try
    {
        const bool isAssembled = co_await Generate(ReadInput(ReadCommandLine()));
        if (isAssembled)
            TakeScreenshot();
        GetWorld().Quit(isAssembled ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    catch (const std::exception& failure)
    {
        Log::Error(failure.what());
        GetWorld().Quit(EXIT_FAILURE);
    }
}

std::string CreatureImageGenerator::ReadCommandLine()
{
    const std::vector<std::string>& arguments = _application->CommandLine();
    Log::Info(fmt::format("Command-line arguments: {}", fmt::join(arguments, ", ")));

    std::string inputPath;
    // Stops one short of the end, so a flag that comes last has no value and is passed over. When
    // a flag is repeated, the last one wins.
    for (std::size_t index = 0; index + 1 < arguments.size(); ++index)
    {
        if (EqualsIgnoreCase(arguments[index], "-input"))
        {
            inputPath = arguments[index + 1];
            Log::Info("Input path: " + inputPath);
        }
        else if (EqualsIgnoreCase(arguments[index], "-output"))
        {
            _outputPath = arguments[index + 1];
            Log::Info("Output path: " + _outputPath);
        }
    }
    if (inputPath.empty() || _outputPath.empty())
        throw std::runtime_error("Usage: <executable> -input <json_file_path> -output <output_file_path>");
    return inputPath;
}

Task<bool> CreatureImageGenerator::Generate(CreatureGeneratorDto dto)
{
    Log::Info(fmt::format("Generating creature with type: {0}, initializing assets...", EnumName(dto.Type)));
    co_await WaitUntil(AssetProvider::IsInitialized);
    Log::Info("Assets initialized. Preloading assets...");
    co_await _dataProvider->Preload();
    Log::Info("Assets preloaded.");

    WarnOfUnknownParts(dto);
    // The log callback writes this flag and WaitForAssembly reads it. The subscription opens
    // before Create, so a failure during creation itself is noticed too. It does not look at the
    // source: an exception logged on this thread by anything else also counts as a failed
    // assembly.
    const auto hasFailed = std::make_shared<bool>(false);
    const Subscription watching = Log::SubscribeThisThread(
        [hasFailed](const LogEntry& entry) { *hasFailed |= entry.Type == LogType::Exception; });
    const Handle<WorldCreature> creature = _side.Create(
        *_creatureFactory, *_spawnParent, dto.Type, static_cast<int>(dto.Type), dto.NftMetadata.value_or(PartMap()));
    // Neither the bar nor the decal belongs in the portrait, whose framing goes by whatever pixels
    // are not transparent.
    creature->GetCreatureBar()->GetObject().Destroy();
    creature->GetDecalProjector().SetEnabled(false);
    if (!co_await WaitForAssembly(creature, hasFailed))
        co_return false;

    // The pose must not depend on the frame in which the last part arrived.
    if (UnitAnimator* animator = creature->GetUnitAnimator())
        animator->PostGenerateInit();
    co_await Delay(1);
    co_return true;
}

void CreatureImageGenerator::WarnOfUnknownParts(const CreatureGeneratorDto& dto) const
{
    if (!dto.NftMetadata)
        return;
    for (const auto& [slot, part] : *dto.NftMetadata)
    {
        // "Empty" marks a slot with nothing in it, so no part is looked up for it.
        if (part != "Empty" && _catalogue->Locate(CreatureGenerator::PartKey(dto.Type, part)).empty())
            Log::Warning(fmt::format("A {0} has no part \"{1}\" for its {2}, so the picture is drawn without it.",
                                     EnumName(dto.Type), part, slot));
    }
}

void CreatureImageGenerator::TakeScreenshot()
{
    // Framing comes before the capture, since it turns and zooms the same camera. The casts avoid
    // an integer division, which would make a ratio of 3 to 4 into 0.
    FrameSilhouette(*_camera, static_cast<float>(_width) / static_cast<float>(_height));
    const Image portrait = _camera->Capture(_width, _height);
    try
    {
        SavePortrait(portrait, _outputPath);
    }
    catch (const std::exception& failure)
    {
        throw std::runtime_error("Cannot write " + _outputPath + ": " + failure.what());
    }
    Log::Info(fmt::format("Took screenshot to: {0}", _outputPath));
}

} // namespace Brackenvow
