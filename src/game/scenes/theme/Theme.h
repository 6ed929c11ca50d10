#pragma once

#include "engine/ui/drawing/BoxStyle.h"
#include "engine/ui/text/TextStyle.h"

/// The colours, surfaces and letters of every screen.
namespace Brackenvow::Theme
{

constexpr Color Gold = Color::Hex(0xe3bd68);
constexpr Color Amber = Color::Hex(0xffc53d);
constexpr Color Cream = Color::Hex(0xfff6df);
/// Quiet text on a dark panel.
constexpr Color Sage = Color::Hex(0xb4c9b2);
/// Text on parchment and on amber.
constexpr Color Soot = Color::Hex(0x3a2610);
/// Quiet text on parchment.
constexpr Color Umber = Color::Hex(0x74582f);
constexpr Color Night = Color::Hex(0x0a1611);
constexpr Color Good = Color::Hex(0x9be05d);
constexpr Color Bad = Color::Hex(0xff7a66);
constexpr Color Shade = Color::Hex(0x030806, 0.5f);

/// The room between the screen's edge and what is on it.
constexpr float Margin = 24;
/// The least side of anything that is tapped.
constexpr float TouchSize = 56;

constexpr float Round = UI::BoxStyle::Round;

/// The green-black panel with the gold edge.
inline const UI::BoxStyle Panel{
    Color::Hex(0x1f3a2e, 0.97f), Color::Hex(0x0d1b15, 0.97f), 22, Gold, 2, Shade, 18, {0, -6}};
/// A hollow within a panel.
inline const UI::BoxStyle Well{
    .Fill = Night.WithAlpha(0.6f), .Radius = 14, .Edge = Gold.WithAlpha(0.2f), .EdgeWidth = 1};
/// A small dark plate that stands on the scenery.
inline const UI::BoxStyle Pill{
    Color::Hex(0x1a3126, 0.92f), Night.WithAlpha(0.92f), Round, Gold.WithAlpha(0.7f), 1.5f, Shade, 6, {0, -2}};
inline const UI::BoxStyle Parchment{
    Color::Hex(0xfbf1d6), Color::Hex(0xe3cd9c), 18, Color::Hex(0xa07c38), 2, Shade, 12, {0, -5}};
/// The empty part of a bar, and what fills one.
inline const UI::BoxStyle Groove{
    .Fill = Night.WithAlpha(0.85f), .Radius = Round, .Edge = Gold.WithAlpha(0.4f), .EdgeWidth = 1.5f};
inline const UI::BoxStyle GreenFill{Color::Hex(0xa8e866), Color::Hex(0x4c9e38), Round};
inline const UI::BoxStyle AmberFill{Color::Hex(0xffdc73), Color::Hex(0xee9420), Round};
inline const UI::BoxStyle BlueFill{Color::Hex(0x7fd4ff), Color::Hex(0x2f7fe0), Round};
inline const UI::BoxStyle RedFill{Color::Hex(0xff8a70), Color::Hex(0xc93628), Round};

/// Large outlined letters that stand on the scenery.
inline const UI::TextStyle Banner{.Face = UI::Font::Title,
                                  .Size = 36,
                                  .Ink = Cream,
                                  .Wrap = false,
                                  .Weight = 0.025f,
                                  .OutlineWidth = 3,
                                  .Outline = Night,
                                  .Shadow = Shade,
                                  .ShadowOffset = {0, -3}};
inline const UI::TextStyle Title{.Face = UI::Font::Title, .Size = 30, .Ink = Gold, .Wrap = false, .Weight = 0.022f};
/// Names, numbers and the words on buttons.
inline const UI::TextStyle Heading{.Face = UI::Font::Title, .Size = 22, .Ink = Cream, .Wrap = false, .Weight = 0.022f};
/// Small outlined letters on a bar or a picture.
inline const UI::TextStyle Badge{.Face = UI::Font::Title,
                                 .Size = 16,
                                 .Ink = Cream,
                                 .Wrap = false,
                                 .Weight = 0.02f,
                                 .OutlineWidth = 1.6f,
                                 .Outline = Night};
inline const UI::TextStyle Body{.Size = 20, .Ink = Cream};
inline const UI::TextStyle Small{.Size = 16, .Ink = Sage};

} // namespace Brackenvow::Theme
