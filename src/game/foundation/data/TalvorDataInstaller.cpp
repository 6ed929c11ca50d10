/*
 * Turns JSON files into typed objects and binds each in a container as a shared instance. The
 * constructor reads only the server settings, which a caller can still alter; InstallBindings
 * reads the rest and binds everything. The campaign comes last, where the starting match and the
 * tutorial parties are built with the loaded chapters.
 */
#include "game/foundation/data/TalvorDataInstaller.h"

#include "base/Container.h"
#include "game/foundation/campaign/CampaignTables.h"
#include "game/foundation/data/AutoPlaySettings.h"
#include "game/foundation/data/ButtonsData.h"
#include "game/foundation/data/CameraTransitionData.h"
#include "game/foundation/data/CardVisualHolder.h"
#include "game/foundation/data/CurrentGameData.h"
#include "game/foundation/data/EnvironmentAndSceneBinding.h"
#include "game/foundation/data/GameHealthReactorData.h"
#include "game/foundation/data/GraphicsData.h"
#include "game/foundation/data/IconTable.h"
#include "game/foundation/data/PlayerWorldItemsHolder.h"
#include "game/foundation/data/PopupsData.h"
#include "game/foundation/data/SFXData.h"
#include "game/foundation/data/TutorialGameData.h"
#include "game/foundation/data/VFXData.h"

namespace Brackenvow
{

namespace
{

// The asset is taken by value, so a named object is copied and a temporary moved; the container
// then holds its own instance.
template <class T>
void Bind(Container& scope, T asset)
{
    scope.BindInstance<T>(std::make_shared<T>(std::move(asset)));
}

} // namespace

template <class T>
T TalvorDataInstaller::Read(std::string_view name) const
{
    // concat adds the suffix without a separator, so "IconsData" becomes data/IconsData.json under
    // the content folder.
    return ReadDataAsset<T>((_contentFolder / "data" / name).concat(".json"), _catalogue);
}

TalvorDataInstaller::TalvorDataInstaller(std::filesystem::path contentFolder, const std::filesystem::path& dataFolder,
                                         AssetCatalogue catalogue)
    : _contentFolder(std::move(contentFolder)), _catalogue(std::move(catalogue))
{
    const std::filesystem::path replacement = dataFolder / "ServerData.json";
    // Read needs _contentFolder and _catalogue, which are declared after ServerData, so this is
    // assigned in the body and not in the initializer list. A replacement is taken whole; nothing
    // is merged in from the content's file.
    ServerData = std::filesystem::exists(replacement) ? ReadJsonFile<Brackenvow::ServerData>(replacement)
                                                      : Read<Brackenvow::ServerData>("ServerData");
}

void TalvorDataInstaller::InstallBindings(Container& scope) const
{
    // Binds a copy, so later changes to the member do not reach the container.
    Bind(scope, ServerData);
    // Without this section no DebugSettings is bound here, and code that wants it must allow for
    // that.
    if (ServerData.DebugSettings)
        Bind(scope, *ServerData.DebugSettings);

    Bind(scope, Read<AutoPlaySettings>("AutoPlaySettings"));
    Bind(scope, Read<ButtonsData>("ButtonsData"));
    Bind(scope, Read<CameraTransitionData>("CameraTransitionData"));
    Bind(scope, Read<CardVisualHolder>("CardVisualHolder"));
    Bind(scope, Read<EffectorsIconsData>("EffectorsIconsData"));
    Bind(scope, Read<EnvironmentAndSceneBinding>("EnvironmentAndSceneBinding"));
    Bind(scope, Read<GameHealthReactorData>("GameHealthReactorData"));
    Bind(scope, Read<GraphicsData>("GraphicsData"));
    Bind(scope, Read<IconsData>("IconsData"));
    Bind(scope, Read<PlayerWorldItemsHolder>("PlayerWorldItemsHolder"));
    Bind(scope, Read<PopupsData>("PopupsData"));
    Bind(scope, Read<SFXData>("SFXData"));
    Bind(scope, Read<VFXData>("VFXData"));
    BindCampaign(scope);
}

void TalvorDataInstaller::BindCampaign(Container& scope) const
{
    const std::filesystem::path tables = _contentFolder / "tables";
    ChaptersContainer chapters = LoadChapters(tables);

    auto match = Read<CurrentGameData>("CurrentGameData");
    if (match.PvpEnvironmentScenes.empty())
        throw JsonError("CurrentGameData.json: PvpEnvironmentScenes: must not be empty");
    // The match holds the first chapter and mission through shared pointers, so they stay valid
    // when chapters is moved below.
    match.SelectedChapter = chapters.Chapters.front();
    match.MissionData = match.SelectedChapter->Missions.front();
    match.SceneEnvironment = match.SelectedChapter->ChapterLevelEnvironment;

    const std::filesystem::path tutorialFile = tables / "tutorial.json";
    const auto parties = ReadJsonFile<TutorialTable>(tutorialFile);
    // Built in place from the two parties; HasWonBattle and the events keep their defaults.
    scope.BindInstance<TutorialGameData>(
        std::make_shared<TutorialGameData>(MakeParty(parties.PlayerCreatures, chapters.Abilities, tutorialFile),
                                           MakeParty(parties.EnemyCreatures, chapters.Abilities, tutorialFile)));

    // Every account brings its own creatures, so no party is chosen in advance.
    Bind(scope, InitializationGameData{});
    Bind(scope, std::move(match));
    // Moved last, since the match and both parties draw on it above.
    Bind(scope, std::move(chapters));
}

} // namespace Brackenvow
