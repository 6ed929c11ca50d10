#pragma once

#include "engine/scene/System.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/drawing/BatchRenderer.h"

namespace Brackenvow::UI
{

/// Lays the canvases out in every frame, hands them the pointer and the back button, and draws them. Owned by the
/// world, after the input and the signals; main thread.
class Manager final : public System
{
public:
    /// The size that screens are laid out for.
    static inline const Vector2 ReferenceSize{1280, 720};

    Manager(World& world, const std::filesystem::path& fontFolder);

    /// In pixels.
    void SetScreenSize(Vector2 size);

    /// The screen in canvas units: at least the reference size in both directions.
    Vector2 CanvasSize() const { return _screenSize / _pixelsPerUnit; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }

    /// In canvas units.
    Vector2 PointerPosition() const;
    bool IsPointerOverUI() const { return HitTest(PointerPosition()) != nullptr; }

    /// The topmost element that stops the pointer at `canvasPoint`, as the last frame showed it; or null.
    const Shown* HitTest(Vector2 canvasPoint) const { return PointerRouter::HitTest(_shown, canvasPoint); }

    /// The control that took the latest press, if any did.
    Handle<GameObject> Selected() const { return _router.Selected(); }

    /// The elements of the last frame, from the back to the front.
    std::span<const Shown> ShownElements() const { return _shown; }

    /// Lays out `root` and its active descendants now, for code that cannot wait for the end of the frame.
    void ArrangeNow(RectTransform& root);

    /// Turns the last frame's elements into polygons. True if they hide all that is behind them.
    bool Paint();
    /// Draws those polygons over what the bound render target holds.
    void Draw();

    Fonts& GetFonts() { return _fonts; }

    void OnBeginFrame() override;
    void OnAfterLateUpdate(float deltaTime) override;

private:
    friend class Canvas;

    struct Root
    {
        Canvas* Source = nullptr;
        Placement Place;
        float Distance = 0;
    };

    std::vector<Root> Roots();

    World& _world;
    Vector2 _screenSize = ReferenceSize;
    float _pixelsPerUnit = 1;

    /// The enabled ones, in the order of enabling.
    std::vector<Canvas*> _canvases;
    LayoutTree _tree;
    std::vector<Shown> _shown;
    PointerRouter _router;

    Fonts _fonts;
    GlyphAtlas _atlas{_fonts};
    DrawList _drawList;
    BatchRenderer _renderer;
};

} // namespace Brackenvow::UI
