/*
 * Plays through the campaign pages of a running game against a backend whose connection can be
 * cut. The fixture saves stars through the account service, opens the chapter page with taps and
 * counts the star images it finds. The tests then follow the progress into the mission page,
 * through a failed load and its retry, and through a daily mission that is played to its end.
 * Results that arrive later are awaited, not checked at once.
 */
#include "engine/ui/views/Signals.h"
#include "game/battle/states/PlayerTurnState.h"
#include "game/foundation/ui/UiIds.h"
#include "game/menus/chapters/MissionUI.h"
#include "game/services/account/AccountChapterService.h"
#include "support/game/TestGame.h"

#include <gmock/gmock.h>

namespace Brackenvow::Testing
{
namespace
{

class CampaignPages : public testing::Test
{
protected:
    CampaignPages() { Game.AwaitMenu(); }

    // Saves stars without playing the mission and returns once the save has called back. Chapters
    // count from 0 here and levels from 1, so Complete(1, 1, 1) appears as Mission 1 of "Chapter
    // 2".
    void Complete(std::uint16_t chapter, std::uint16_t level, std::uint16_t stars)
    {
        bool isSaved = false;
        Game.Get<SDKWrappers::AccountChapterService>().Save({chapter, level, stars},
                                                            {{}, [&](const auto&) { isSaved = true; }});
        Game.Await("the stars to be saved", [&] { return isSaved; });
    }

    void OpenChapters()
    {
        Hand.Tap("MainMenu/Play");
        Hand.Tap("PVE");
        Game.AwaitMenu("ChapterSelection");
        Game.Await("the progress", [this] { return !Hand.Find("Loading"); });
    }

    // The path must be on screen, as the result of Find is used without a check.
    std::ptrdiff_t StarsOf(std::string_view path)
    {
        return std::ranges::count(Hand.Find(path)->GetComponentsInChildren<UI::Image>(), "Star",
                                  [](const UI::Image* image) { return image->GetObject().Name; });
    }

    TestGame Game;
    Finger& Hand = Game.Hand();
};

TEST_F(CampaignPages, ShowTheAccountsProgressAndOpenOnlyWhatItHasEarned)
{
    // Level 3 gets 2 stars and the others 3, so Chapter 1 shows 2, its lowest result.
    for (std::uint16_t level = 1; level <= 5; ++level)
        Complete(0, level, level == 3 ? 2 : 3);
    Complete(1, 1, 1);
    OpenChapters();
    EXPECT_EQ(StarsOf("Chapter 1"), 2);
    Game.Engine().Screenshot("menu-progress-chapters");

    // Chapter 3 is still locked, so this tap must do nothing; had it opened a page, the missions
    // checked next would be the wrong ones.
    Hand.Tap("Chapter 3");
    Hand.Tap("Chapter 1");
    Game.AwaitMenu("MissionSelection");
    EXPECT_EQ(StarsOf("Mission 1"), 3);
    Hand.Back();
    Hand.Tap("Chapter 2");
    Game.AwaitMenu("MissionSelection");
    EXPECT_EQ(StarsOf("Mission 1"), 1);
    EXPECT_EQ(StarsOf("Mission 2"), 0);
    Game.Engine().Screenshot("menu-progress-missions");

    // With only Mission 1 completed, Mission 3 is locked and Mission 2 is the one that opens.
    Hand.Tap("Mission 3");
    Hand.Tap("Mission 2");
    Game.AwaitMenu("PartySelection");
    const CurrentGameData& match = Game.Get<CurrentGameData>();
    EXPECT_EQ(match.SelectedChapter->Number, 1);
    EXPECT_EQ(match.MissionData->Level, 2);
    EXPECT_EQ(match.SceneEnvironment, "TidalCove");
}

TEST_F(CampaignPages, TheMissionsSayWhenTheirProgressFailedToLoadAndTryAgain)
{
    OpenChapters();
    // Saved after the chapter page has loaded, so the 2 stars at the end show that Retry fetched
    // newer progress.
    Complete(0, 1, 2);
    // The button is located before the cut and clicked right after it, so that the missions'
    // request meets a dead connection.
    Hand.Locate("Chapter 1");
    Game.Backend().Proxy().Cut();
    Hand.Find("Chapter 1")->GetComponent<UI::Button>()->Click();
    Game.Await("the failure", [this] { return Hand.Find("MissionSelection/Retry"); });

    Game.Backend().Proxy().Restore();
    Hand.Locate("MissionSelection/Retry");
    Game.Engine().Screenshot("menu-progress-failure");
    Hand.Tap("MissionSelection/Retry");
    Game.Await("the stars", [this] { return StarsOf("Mission 1") == 2; });
}

TEST_F(CampaignPages, TheDailyMissionCountsDownOnceItHasBeenPlayed)
{
    OpenChapters();
    Game.Await("the daily mission",
               [this] { return Hand.Find("PlayDaily")->GetComponent<UI::Button>()->Interactable; });
    Hand.Tap("PlayDaily");
    Hand.Tap("PartySelection/Card 1");
    Hand.Tap("StartGame");
    Game.Await("the battle", [this] { return Game.IsIn<PlayerTurnState>(); });
    Game.AutoPlayToEnd();
    Game.Get<UI::Signals>().Send(UiIds::Signals::GoToMenu);

    Game.AwaitMenu("ChapterSelection");
    // The label changes from "Play" to the countdown only after the page is back. The pattern
    // checks its form, two digits each for hours, minutes and seconds, not the time left.
    Game.Await("the countdown", [this] { return !Game.Shows("Play"); });
    EXPECT_THAT(Hand.Find("PlayDaily/Label")->GetComponent<UI::Text>()->GetText(),
                testing::MatchesRegex("[0-2][0-9]:[0-5][0-9]:[0-5][0-9]"));
    EXPECT_FALSE(Hand.Find("PlayDaily")->GetComponent<UI::Button>()->Interactable);
    Game.Engine().Screenshot("menu-progress-daily");
}

} // namespace
} // namespace Brackenvow::Testing
