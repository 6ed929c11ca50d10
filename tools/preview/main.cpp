/*
 * Reads a sheet, draws each picture at each of its times and saves the cells as one grid. All
 * cells share one stage and one render target, and a picture's times play on without a reset
 * between them, so their order matters.
 */
#include "Stage.h"
#include "engine/assets/ContentFolder.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/MathJson.h"

#include <fmt/format.h>

namespace Brackenvow::Preview
{
namespace
{
// Needs at least one frame. For an even number it returns the upper of the two middle values: the
// third smallest of 4.
double MedianMilliseconds(RenderSystem& renderer, RenderTarget& target, int frames)
{
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame)
    {
        const auto start = std::chrono::steady_clock::now();
        renderer.DrawScreen(target);
        // Without this wait the time could leave out work that the GPU has yet to finish.
        Gpu::WaitUntilIdle();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

std::vector<Image> DrawCells(const Sheet& sheet, const std::filesystem::path& content)
{
    // Declared first so that it is destroyed last, after the target and the stage.
    const OffscreenContext context;
    RenderTarget target(sheet.Width, sheet.Height);
    Stage stage{AssetCatalogue(content)};
    RenderSystem& renderer = stage.Renderer();
    renderer.ScreenSize = Vector2(sheet.Width, sheet.Height);
    renderer.Quality = QualitySettings::OfLevel(sheet.Quality);

    std::vector<Image> cells;
    for (const Picture& picture : sheet.Pictures)
    {
        stage.Set(picture);
        for (const float time : picture.Times)
        {
            stage.PlayUntil(time);
            // The first drawing fills the shadow map, which a frame of the game does not pay for.
            renderer.DrawScreen(target);
            // The counts cover the second drawing alone, and are printed before the timed frames
            // can add to them.
            Gpu::Statistics() = {};
            renderer.DrawScreen(target);
            cells.push_back(target.ReadPixels());
            fmt::print("cell {}: {} draw calls, {} triangles", cells.size(), Gpu::Statistics().DrawCalls,
                       Gpu::Statistics().Triangles);
            if (sheet.TimedFrames > 0)
                fmt::print(", {:.1f} ms", MedianMilliseconds(renderer, target, sheet.TimedFrames));
            fmt::print("\n");
        }
    }
    return cells;
}

Image Arrange(const Sheet& sheet, const std::vector<Image>& cells)
{
    const int count = int(cells.size());
    // At least 1, so that no cells cause no division by zero, and no wider than the cells fill.
    // Rows round up: 5 cells in 2 columns take 3 rows, and cell 3 lands in column 1 of row 1.
    const int columns = std::max(1, std::min(sheet.Columns, count));
    Image image(columns * sheet.Width, (count + columns - 1) / columns * sheet.Height);
    for (int cell = 0; cell < count; ++cell)
        image.Paste(cells[std::size_t(cell)], cell % columns * sheet.Width, cell / columns * sheet.Height);
    return image;
}
} // namespace
} // namespace Brackenvow::Preview

int main(int count, char** arguments)
{
    using namespace Brackenvow;
    if (count != 3 && count != 4)
    {
        fmt::print(stderr, "Usage: brackenvow-preview <sheet.json> <output.png> [content folder]\n"
                           "Draws models and effects as the game does. tools/preview/Sheet.h describes a sheet.\n");
        return 1;
    }
    // The image is saved only after all cells are drawn, so an exception while drawing leaves the
    // output file untouched.
    const bool succeeded = Log::Guard([&] {
        const auto sheet = ReadJsonFile<Preview::Sheet>(arguments[1], JsonMode::Sparse);
        Preview::Arrange(sheet, Preview::DrawCells(sheet, count == 4 ? arguments[3] : ContentFolder()))
            .SavePng(arguments[2]);
    });
    return succeeded ? 0 : 1;
}
