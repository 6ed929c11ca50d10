#pragma once

#include "base/Injected.h"
#include "engine/ui/Identifier.h"

#include <string_view>

namespace Brackenvow
{

class LocalizationService;
class World;

/// What the states that wait for a room show meanwhile. A member of such a state, and injected with it.
class SearchOverlay
{
public:
    enum class Kind
    {
        Loader,
        Matchmaking,
    };

    SearchOverlay();

    /// With its progress bars at zero.
    void Show(Kind kind);
    /// Does nothing unless it has shown one.
    void Hide();

    // These take keys of the string table.
    void SetTitle(std::string_view key) const;
    void SetMessage(std::string_view key) const;

    void SetCancelButtonActive(bool active) const;

private:
    void SetText(const UI::Identifier& tag, std::string_view key) const;

    Injected<World> _world;
    Injected<LocalizationService> _localizationService;
    const UI::Identifier* _hideSignal = nullptr;
};

} // namespace Brackenvow
