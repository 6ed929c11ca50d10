#pragma once

#include "game/flow/app/MainMenuStateArgs.h"

#include <functional>
#include <string>

namespace Brackenvow
{

class IGamePlayRoom;
class StateController;
class StatesFactoryProviderService;
struct CurrentGameData;

/// The ways to the menu and into a battle that several states take, on one controller.
class Transitions
{
public:
    Transitions(StatesFactoryProviderService& factories, StateController& controller)
        : _factories(factories), _controller(controller)
    {}

    /// While the menu's scenes are loaded.
    void EnterMenu(MainMenuStateArgs args = {}) const;

    /// Loads the menu's scenes, and then enters the menu.
    void LoadMenu(MainMenuStateArgs args = {}, bool lostConnection = false) const;
    void LoadMenuScenes(std::function<void()> onSceneLoaded, bool lostConnection) const;

    /// Loads the battle's scene over `environment`, and then enters the state that hosts the current match.
    void LoadBattle(const CurrentGameData& match, std::string environment) const;

private:
    StatesFactoryProviderService& _factories;
    StateController& _controller;
};

/// The arena of a match between players. Both draw the same one from their room.
std::string DrawPvpEnvironment(const CurrentGameData& match, const IGamePlayRoom& room);

} // namespace Brackenvow
