#pragma once

#include "engine/scene/Component.h"
#include "shared-data/rules/SubtractiveRandom.h"

namespace Brackenvow
{

class Player;
struct AccountCreatureDto;
struct AutoPlaySettings;
struct ChaptersContainer;
struct CurrentGameData;

namespace SDKWrappers
{
class AccountCreatureService;
}

/// A debugging aid that plays the game by itself, at random. It does nothing unless `AutoPlaySettings` switches it
/// on. It lives on a persistent object.
class AutoPlayService final : public Component
{
public:
    AutoPlayService();

    bool IsAutoPlayEnabled() const;
    /// Makes its choices repeatable.
    void Seed(int seed) { _random = SubtractiveRandom(seed); }

    /// Picks a party and a match, and asks the menu to start it.
    void StartAutoPlay();
    /// Casts for as long as one of the player's creatures can, and the battle lasts.
    void MakeTurn(Player& player);

private:
    void PickParty(std::vector<AccountCreatureDto> creatures);
    void PickMatch();

    Injected<AutoPlaySettings> _settings;
    Injected<CurrentGameData> _currentGameData;
    Injected<SDKWrappers::AccountCreatureService> _accountCreatureService;
    Injected<ChaptersContainer> _chapters;
    SubtractiveRandom _random;
};

} // namespace Brackenvow
