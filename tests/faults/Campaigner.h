#pragma once

#include "Storm.h"

namespace Brackenvow::Testing
{

/// Has the auto-player fight through a storm, and holds the battle against the node's own state after every
/// resumption and before every end of a turn. A difference that lasts, or a battle that is stuck, is thrown.
class Campaigner
{
public:
    struct Tally
    {
        int Finished = 0;
        int LostToBlackouts = 0;
        int FailedStarts = 0;
        int Resumptions = 0;
        int Comparisons = 0;
    };

    Campaigner(TestGame& game, const Storm& storm, int seed);

    /// From the menu into a battle of any kind, and back to the menu.
    void FightOneBattle();

    const Tally& Counts() const { return _tally; }

private:
    bool TryToStart();
    void ChooseMatch();
    void PlayUntilPopup();
    void AwaitAgreement();
    void DismissPopups();

    bool IsAtRest();
    bool HasPopup();
    /// Empty if the battle shows what the node holds.
    std::string Differences();

    TestGame& _game;
    const Storm& _storm;
    Dice _dice;
    const std::string _userId;
    Tally _tally;
};

} // namespace Brackenvow::Testing
