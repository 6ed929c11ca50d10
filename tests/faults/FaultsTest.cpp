#include "Campaigner.h"
#include "Monkey.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

// BRACKENVOW_SEED, BRACKENVOW_BATTLES and BRACKENVOW_GESTURES choose another run, or a longer one. A seed fixes every
// choice, but not the frame in which a message arrives, so a rare failure may take a few runs to come back.

namespace Brackenvow::Testing
{

namespace
{

int Setting(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    const int value = text ? std::stoi(text) : fallback;
    fmt::print("{}={}\n", name, value);
    std::fflush(stdout);
    return value;
}

class Faults : public testing::Test
{
protected:
    TestGame& Launch(TestGameOptions options)
    {
        options.Backend.Seed = Seeds.NewSeed();
        _game.emplace(std::move(options));
        // A slow phone's frames, of which a battle needs fewer.
        _game->Engine().FrameTime = std::chrono::milliseconds(50);
        return *_game;
    }

    /// Also empties the log, which would grow without end.
    void RequireNoException()
    {
        const std::vector<LogEntry> entries = _game->Logged.Entries();
        for (auto entry = entries.begin(); entry != entries.end(); ++entry)
        {
            if (entry->Type != LogType::Exception)
                continue;
            std::string before;
            for (auto line = entry - std::min<std::ptrdiff_t>(entry - entries.begin(), 12); line != entry; ++line)
                before += line->Text + '\n';
            throw std::runtime_error(fmt::format("An exception was logged: {}\nAfter:\n{}", entry->Text, before));
        }
        _game->Logged.Clear();
    }

    void LetMonkeyLoose()
    {
        Monkey monkey(*_game, Seeds.NewSeed());
        const Monkey::Tally& tally = monkey.Counts();
        for (const int gestures = Setting("BRACKENVOW_GESTURES", 1500); tally.Gestures < gestures;)
        {
            monkey.Romp(1 + Seeds.Below(Seeds.OneIn(3) ? 800 : 80));
            RequireNoException();
            monkey.FindWayHome();
            RequireNoException();
        }
        fmt::print("{} gestures on {} controls; {} battles, {} of them to the end\n", tally.Gestures,
                   tally.Controls.size(), tally.Battles, tally.BattlesPlayedOut);
        EXPECT_GT(tally.Controls.size(), 20u);
    }

    Dice Seeds{Setting("BRACKENVOW_SEED", 1)};

private:
    std::optional<TestGame> _game;
};

/// An account that neither runs out of fees nor has to heal.
void MakeTireless(StandIn::Tables& tables)
{
    tables.Economy.NewAccount.Coins = tables.Economy.NewAccount.Allowance = 100'000;
    tables.Economy.LeastHealthShare = 1;
}

TEST_F(Faults, BattlesAgreeWithTheNodeAndEndThroughAStorm)
{
    TestGame& game = Launch({.Backend = {.Times = UnhurriedTimings(), .EditTables = MakeTireless}});
    game.AwaitMenu();
    const Storm storm(game, Seeds.NewSeed());
    Campaigner campaigner(game, storm, Seeds.NewSeed());
    const Campaigner::Tally& tally = campaigner.Counts();
    for (const int battles = Setting("BRACKENVOW_BATTLES", 5); tally.Finished < battles;)
    {
        campaigner.FightOneBattle();
        RequireNoException();
    }
    fmt::print(
        "{} battles to the end, {} lost to blackouts, {} failed starts; {} faults, {} resumptions, {} comparisons\n",
        tally.Finished, tally.LostToBlackouts, tally.FailedStarts, storm.Faults(), tally.Resumptions,
        tally.Comparisons);
    EXPECT_GT(tally.Resumptions, 0);
}

// With the real time limits, so that turns run out and the node kicks under the monkey's finger.
TEST_F(Faults, AMonkeyAlwaysFindsAWayOutFromTheFirstLaunchOn)
{
    Launch({.Backend = {.Times = PatientTimings()}, .HasSeenTutorial = false});
    LetMonkeyLoose();
}

TEST_F(Faults, AMonkeyAlwaysFindsAWayOutInAStorm)
{
    TestGame& game = Launch({.Backend = {.Times = PatientTimings(), .EditTables = MakeTireless}});
    game.AwaitMenu();
    // So that even a short run has been in one.
    game.StartBattle();
    const Storm storm(game, Seeds.NewSeed());
    LetMonkeyLoose();
}

} // namespace

} // namespace Brackenvow::Testing
