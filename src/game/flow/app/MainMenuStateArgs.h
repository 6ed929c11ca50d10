#pragma once

namespace Brackenvow
{

/// The page that the menu opens on.
enum class RedirectTo
{
    None,
    LevelSelection,
    PvpModeSelection,
    ChapterSelection,
};

struct MainMenuStateArgs
{
    Brackenvow::RedirectTo RedirectTo = RedirectTo::None;
};

} // namespace Brackenvow
