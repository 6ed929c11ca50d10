/*
 * Runs the image program as a process of its own in a temporary folder and judges it by its exit
 * code, its output and the pictures it leaves behind. The tests write JSON files, pass them on a
 * command line and read the results back. They cover the handling of arguments and files, the
 * warnings about parts that cannot be drawn, and the size, margins and repeatability of the
 * portraits.
 */
#include "common/Command.h"
#include "common/Paths.h"
#include "engine/assets/ContentFolder.h"
#include "engine/render/Image.h"

#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <ranges>

namespace Brackenvow
{
namespace
{

using namespace Testing;
using testing::HasSubstr;

class ImageTool : public testing::Test
{
protected:
    void Write(const std::string& name, const std::string& text) { std::ofstream(Folder.Path() / name) << text; }
    std::string Read(const std::string& name) { return ReadContentFile(Folder.Path() / name); }

    CommandResult Run(const std::string& arguments)
    {
        // The change of folder lets the arguments use relative paths. Without the two display
        // variables the program has no display server to find, and the time limit ends a run that
        // hangs. The arguments are left unquoted, so the shell splits them and '' arrives as an
        // empty one.
        return RunCommand("cd " + Quoted(Folder.Path()) + " && env -u DISPLAY -u WAYLAND_DISPLAY timeout 300 " +
                          Quoted(ProgramDirectory() / "brackenvow-image") + " " + arguments);
    }

    // Each test gets a fresh fixture and so a fresh folder, but the runs within one test share
    // their files.
    TemporaryDirectory Folder;
};

TEST_F(ImageTool, AnswersEachCommandLineWithItsExitCodeAndLine)
{
    const char* const usage = "Usage: <executable> -input <json_file_path> -output <output_file_path>";
    Write("imp.json", R"({"Type": 1})");
    Write("bodiless.json", R"({"Type": 2, "NftMetadata": {"Skins": "../../../etc/passwd"}})");
    Write("broken.json", "{");
    Write("null.json", "null");
    Write("alien.json", R"({"Type": 5})");
    Write("kept.png", "an earlier picture");

    // The order matters: the first case creates the folder "new", which the last one then fails to
    // write as a file. The first also shows that option names may be in any case and that the
    // later -output wins. In the fifth, -input takes the next word as its value, so the program
    // looks for a file called "-output".
    const struct
    {
        const char* Arguments;
        int ExitCode;
        const char* Line;
    } cases[] = {
        {"-OUTPUT first.png -Input imp.json -output new/folder/imp.png", 0, "Took screenshot to: new/folder/imp.png"},
        {"-input bodiless.json -output empty.png", 0,
         "Generating creature with type: Tidefang, initializing assets..."},
        {"", 1, usage},
        {"-input imp.json -output ''", 1, usage},
        {"-input -output kept.png", 1, "JSON file not found at path: -output"},
        {"-input broken.json -output kept.png", 1, "Error parsing JSON file: "},
        {"-input null.json -output kept.png", 1, "Error parsing JSON file: it holds null"},
        {"-input alien.json -output kept.png", 1, "Type must be a number from 1 to 4"},
        {"-input imp.json -output kept.png/below.png", 1, "Cannot write kept.png/below.png"},
        {"-input imp.json -output new", 1, "Cannot write new"},
    };
    for (const auto& [arguments, exitCode, line] : cases)
    {
        const CommandResult result = Run(arguments);
        EXPECT_EQ(result.ExitCode, exitCode) << result.Output;
        EXPECT_THAT(result.Output, HasSubstr(line));
        // The first and last position agree only if there is at most one such line, so a failure
        // may not report a second error. A success may not report any.
        EXPECT_EQ(result.Output.find("\nError: "), exitCode == 0 ? std::string::npos : result.Output.rfind("\nError: "))
            << result.Output;
    }

    std::vector<std::string> pictures;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Folder.Path()))
        if (file.path().extension() == ".png")
            pictures.push_back(file.path().filename());
    // Only file names are compared, wherever the files lie. A first.png or a below.png would show
    // up here as one too many.
    EXPECT_THAT(pictures, testing::UnorderedElementsAre("imp.png", "empty.png", "kept.png"));
    EXPECT_EQ(Read("kept.png"), "an earlier picture");
}

TEST_F(ImageTool, SaysOnceWhatItCannotDraw)
{
    // Without a skin the eyes become the body, which lacks most of the bones that effects hang on.
    Write("skinless.json", R"({"Type": 3, "NftMetadata": {"Eyes": "Eye 2", "Caps": "Crown 99", "Wings": "Empty"}})");
    const CommandResult result = Run("-input skinless.json -output skinless.png");
    EXPECT_EQ(result.ExitCode, 0) << result.Output;

    std::map<std::string, int> lines;
    // Output that ends in a line break yields one empty piece at the end, which counts as a line.
    // A blank line elsewhere would make that two and fail the check below.
    for (const auto line : std::views::split(result.Output, '\n'))
        ++lines[std::string(line.begin(), line.end())];
    std::vector<std::string> warnings;
    for (const auto& [line, count] : lines)
    {
        EXPECT_EQ(count, 1) << line;
        if (line.starts_with("Warning: "))
            warnings.push_back(line);
    }
    // Exactly one warning is allowed, so the "Empty" wings must pass without one.
    EXPECT_THAT(warnings, testing::ElementsAre(HasSubstr(R"(no part "Crown 99" for its Caps)")));
    EXPECT_THAT(result.Output, HasSubstr("Could not find object with name"));
}

TEST_F(ImageTool, DrawsEachTypeWholeAndLargeOnNothingAndTheSameEveryTime)
{
    for (const char* type : {"1", "2", "3", "4"})
    {
        // Every round overwrites in.json and out.png, so after the loop they belong to type 4,
        // which the repeated run at the end relies on.
        Write("in.json", std::string(R"({"Type": )") + type + R"(, "NftMetadata": {"Eyes": "Eye 2", "Skins": "Skin 3",
            "Caps": "Cap 2", "Wings": "Wings 1", "Tail": "Tail 1", "Glasses": "Empty"}})");
        ASSERT_EQ(Run("-input in.json -output out.png").ExitCode, 0);
        const Image portrait = Image::Decode(Read("out.png"));
        ASSERT_EQ(std::pair(portrait.Width(), portrait.Height()), std::pair(512, 512));

        // The distance starts above any real one, so an empty picture keeps 512 and fails the
        // upper limit of 40. A visible pixel at (20, 300) gives the smallest of 20, 300, 491 and
        // 211, which is 20.
        int nearestToEdge = 512, opaque = 0, soft = 0;
        for (int y = 0; y < 512; ++y)
        {
            for (int x = 0; x < 512; ++x)
            {
                const int alpha = portrait.At(x, y).A;
                if (alpha > 0)
                    nearestToEdge = std::min({nearestToEdge, x, y, 511 - x, 511 - y});
                opaque += alpha == 255;
                soft += alpha > 0 && alpha < 255;
            }
        }
        EXPECT_THAT(nearestToEdge, testing::AllOf(testing::Gt(8), testing::Lt(40))) << type;
        // A sixth of the picture is 43690 pixels.
        EXPECT_GT(opaque, 512 * 512 / 6) << type;
        EXPECT_GT(soft, 500) << type;
    }

    ASSERT_EQ(Run("-input in.json -output again.png").ExitCode, 0);
    // Compared inside EXPECT_TRUE, so that a mismatch does not print two binary files.
    EXPECT_TRUE(Read("again.png") == Read("out.png"));
}

} // namespace
} // namespace Brackenvow
