/*
 * Declares the constant pairs of strings under which code and the authored screens find each
 * other. The first string groups the names and the second tells them apart within the group. The
 * namespaces sort the constants by use for the compiler alone and are no part of a pair, so two
 * constants with the same strings hold the same pair. Being `inline`, each constant is one object
 * for the whole program, however many sources include the header. A constant can be renamed in
 * code alone, while a change to its strings has to be made in the screens too.
 */
#pragma once

#include "engine/ui/Identifier.h"

/// The names by which code and the authored screens address each other.
namespace Brackenvow::UiIds
{

using Id = const UI::Identifier;

// Has the same two strings as `Views::Loader`; only the C++ name says which use is meant.
inline Id LoaderProgress{"Main", "Loader"};

namespace Signals
{
inline Id CancelMatchmaking{"Main", "CancelMatchmaking"};
inline Id CreatureSelected{"Main", "CreatureSelected"};
inline Id GoToChapterSelection{"Main", "GoToChapterSelection"};
inline Id GoToLevelSelection{"Main", "GoToLevelSelection"};
inline Id GoToLogin{"Main", "GoToLogin"};
inline Id GoToMenu{"Main", "GoToMenu"};
inline Id GoToPartySelection{"Main", "GoToPartySelection"};
inline Id GoToPvpModeSelection{"Main", "GoToPvpModeSelection"};
inline Id HideLoader{"Main", "HideLoader"};
inline Id HideMatchmaking{"Main", "HideMatchmaking"};
inline Id OpenMenu{"Main", "OpenMenu"};
inline Id ShowLoader{"Main", "ShowLoader"};
inline Id ShowMatchmaking{"Main", "ShowMatchmaking"};
inline Id StartGame{"Main", "StartGame"};

// From here to `TryStartTutorial` the first string is "Tutorial". `GoToPartySelectionView` is
// therefore a different signal from `GoToPartySelection` above, in both of its strings.
inline Id CreatureInfoOpened{"Tutorial", "CreatureInfoOpened"};
inline Id GoToCreatureSelection{"Tutorial", "GoToCreatureSelection"};
inline Id GoToPartySelectionView{"Tutorial", "GoToPartySelectionView"};
inline Id SkipTutorial{"Tutorial", "SkipTutorial"};
inline Id TryStartTutorial{"Tutorial", "TryStartTutorial"};

/// Carries a `CameraLocation`.
inline Id CameraTransition{"Camera", "Transition"};
} // namespace Signals

namespace Views
{
inline Id ChapterSelection{"Main", "ChapterSelection"};
inline Id CreatureInfo{"Main", "CreatureInfo"};
inline Id CreatureSelection{"Main", "CreatureSelection"};
inline Id Loader{"Main", "Loader"};
inline Id Login{"Main", "Login"};
inline Id LostConnection{"Main", "LostConnection"};
inline Id MainMenu{"Main", "MainMenu"};
inline Id Matchmaking{"Main", "Matchmaking"};
inline Id MissionSelection{"Main", "MissionSelection"};
inline Id PartySelection{"Main", "PartySelection"};
inline Id PVPMode{"Main", "PVPMode"};
inline Id SelectMode{"Main", "SelectMode"};
inline Id Shop{"Main", "Shop"};
// The one view outside the "Main" group, and its second string is not the constant's name.
inline Id Game{"Game", "UI"};
} // namespace Views

namespace Tags
{
inline Id CreatureInfoModel{"Main", "CreatureInfoModel"};
inline Id GameCanvas{"Main", "GameCanvas"};
inline Id GameCreatures{"Main", "GameCreatures"};
inline Id MatchmakingCancelButton{"Main", "MatchmakingCancelButton"};
inline Id MatchmakingText{"Main", "MatchmakingText"};
inline Id MatchmakingTitleText{"Main", "MatchmakingTitleText"};
inline Id MenuCanvas{"Main", "MenuCanvas"};
inline Id PartySelectionFirstModel{"Main", "PartySelectionFirstModel"};
inline Id PartySelectionSecondModel{"Main", "PartySelectionSecondModel"};
inline Id PartySelectionThirdModel{"Main", "PartySelectionThirdModel"};
} // namespace Tags

/// The tags of one hint of the tutorial.
struct TutorialStep
{
    // `Id` is a const type, so a step gets both tags when it is built and cannot be assigned to
    // afterwards.
    Id Highlight;
    Id Text;
};

namespace SharedTutorial
{
inline Id FadeImage{"SharedTutorial", "FadeImage"};
inline Id TutorialViews{"SharedTutorial", "TutorialViews"};
} // namespace SharedTutorial

namespace PartySelectionTutorial
{
// The braces fill `Highlight` first and `Text` second. Both have the same type, so the compiler
// would not notice a swap.
inline const TutorialStep CardSelection{{"PartySelectionTutorial", "HighlightCards"},
                                        {"PartySelectionTutorial", "FirstStepText"}};
// Shares its name with `Signals::StartGame` but is a pair of tags, not a signal.
inline const TutorialStep StartGame{{"PartySelectionTutorial", "HighlightPlayButton"},
                                    {"PartySelectionTutorial", "SecondStepText"}};
} // namespace PartySelectionTutorial

namespace CreatureHealTutorial
{
// The texts count from "FirstStepText" to "SeventhStepText" in the order of these declarations.
// The constants are named for what the player does and the highlights for what is pointed at, so
// `OpenAbilities` highlights "StopHealButton".
inline const TutorialStep ChooseCreature{{"CreatureHealTutorial", "CreatureSelectionUI"},
                                         {"CreatureHealTutorial", "FirstStepText"}};
inline const TutorialStep OpenPotions{{"CreatureHealTutorial", "HealButton"},
                                      {"CreatureHealTutorial", "SecondStepText"}};
inline const TutorialStep Heal{{"CreatureHealTutorial", "PotionSelectionUI"},
                               {"CreatureHealTutorial", "ThirdStepText"}};
inline const TutorialStep OpenAbilities{{"CreatureHealTutorial", "StopHealButton"},
                                        {"CreatureHealTutorial", "FourthStepText"}};
inline const TutorialStep LevelUp{{"CreatureHealTutorial", "LevelupButton"}, {"CreatureHealTutorial", "FifthStepText"}};
inline const TutorialStep ChooseAbility{{"CreatureHealTutorial", "AbilityCard"},
                                        {"CreatureHealTutorial", "SixthStepText"}};
inline const TutorialStep Reshuffle{{"CreatureHealTutorial", "AbilityReshuffle"},
                                    {"CreatureHealTutorial", "SeventhStepText"}};
} // namespace CreatureHealTutorial

/// The tags of the tutorial's battle.
namespace CombatTutorial
{
// These are single tags rather than `TutorialStep` pairs, so which text goes with which highlight
// is up to the code that uses them.
inline Id AbilityCardsUI{"CombatTutorial", "AbilityCardsUI"};
inline Id Enemy{"CombatTutorial", "Enemy"};
inline Id FirstStepText{"CombatTutorial", "FirstStepText"};
inline Id SecondStepText{"CombatTutorial", "SecondStepText"};
} // namespace CombatTutorial

} // namespace Brackenvow::UiIds
