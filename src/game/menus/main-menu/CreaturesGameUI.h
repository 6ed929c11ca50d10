#pragma once

#include "game/menus/main-menu/CreatureGameHolderUI.h"

namespace Brackenvow
{

/// Lets one creature of the main menu's showcase be selected at a time.
class CreaturesGameUI final : public Component
{
public:
    /// They are paired with the tagged spots in order; those left over are hidden.
    explicit CreaturesGameUI(std::vector<Handle<CreatureGameHolderUI>> holders) : _holders(std::move(holders)) {}

private:
    void OnStart() override;
    void OnDisable() override { Select(nullptr); }
    void Select(const CreatureGameHolderUI* selected);

    std::vector<Handle<CreatureGameHolderUI>> _holders;
};

} // namespace Brackenvow
