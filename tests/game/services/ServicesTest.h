#pragma once

#include "ScriptedWallet.h"
#include "base/Json.h"
#include "base/PrivateFile.h"
#include "engine/assets/ContentFolder.h"
#include "engine/audio/Audio.h"
#include "game/foundation/data/ServerData.h"
#include "game/services/sign-in/MetamaskController.h"
#include "support/backend/TestPlayer.h"
#include "support/game/TestGame.h"

#include <gmock/gmock.h>

namespace Brackenvow::Testing
{

/// The project's services against the stand-in, with a journal of what they report.
class ServicesTest : public testing::Test
{
protected:
    using Lines = std::vector<std::string>;

    ServicesTest() { Listen(); }

    template <class T>
    T& Get()
    {
        return Game.Get<T>();
    }

    /// Whatever a service tells the game must come on the main thread.
    void Note(std::string line)
    {
        EXPECT_EQ(std::this_thread::get_id(), _mainThread) << line;
        Journal.push_back(std::move(line));
    }

    void AwaitNote(const std::string& line)
    {
        Game.Await(line, [&] { return std::ranges::count(Journal, line) > 0; });
    }

    Lines TakeJournal() { return std::exchange(Journal, {}); }

    /// The answer that `ask` has sent to the reply it is given; none after a failure.
    template <class T>
    std::optional<std::remove_cvref_t<T>> Answer(const std::function<void(Reply<T>)>& ask)
    {
        std::optional<std::remove_cvref_t<T>> answer;
        bool isOver = false;
        const auto end = [&] {
            EXPECT_EQ(std::this_thread::get_id(), _mainThread);
            isOver = true;
        };
        ask({{}, [&](T value) { answer = value, end(); }, end});
        Game.Await("an answer", [&] { return isOver; });
        return answer;
    }

    void SignIn()
    {
        Get<MetamaskController>().AnonymousLogin();
        AwaitNote("completed");
        Journal.clear();
    }

    void Restart()
    {
        Game.Restart();
        Listen();
    }

    std::shared_ptr<ScriptedWallet> OwnWallet = std::make_shared<ScriptedWallet>();
    Lines Journal;
    Lines Sounds;
    TestGame Game{{.Backend = {.Times = InstantTimings()},
                   .ServicesOnly = true,
                   .WalletKit = OwnWallet,
                   .BeforeLaunch = WithAWalletProject}};

private:
    /// The scripted wallet stands in for the kit of a deployment that has a wallet project.
    static void WithAWalletProject(const std::filesystem::path& dataFolder)
    {
        auto deployment = ReadJsonFile<ServerData>(ContentFolder() / "data/ServerData.json");
        deployment.WalletKitProjectId = "scripted";
        ReplacePrivateFile(dataFolder / "ServerData.json", ToJson(deployment));
    }

    void Listen()
    {
        Game.Await("the language", [this] { return Get<LocalizationService>().IsLoaded(); });
        Get<MetamaskController>().OnCompleted.Subscribe([this](const auto&) { Note("completed"); }).Detach();
        Get<MetamaskController>().OnFailed.Subscribe([this](const auto& why) { Note("failed: " + why); }).Detach();
        Get<Audio>()
            .OnClipStarted.Subscribe([this](const AudioClip& clip, auto) { Sounds.push_back(clip.Name); })
            .Detach();
    }

    const std::thread::id _mainThread = std::this_thread::get_id();
};

} // namespace Brackenvow::Testing
