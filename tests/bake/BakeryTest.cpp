/*
 * Tests when the bakery runs a job, what it deletes and how it reports a failure. Jobs come from
 * MakeJob, which writes a small source file whose text decides the output's name or makes the job
 * throw. Sources and outputs live in temporary directories that last for one test, so successive
 * runs see each other's results.
 */
#include "bake/pipeline/Bakery.h"
#include "bake/pipeline/Files.h"
#include "common/Paths.h"

#include <gmock/gmock.h>

namespace Brackenvow::Bake
{
namespace
{

class BakeryTest : public testing::Test
{
protected:
    /// A job that turns its source into a file named after the source's text.
    Job MakeJob(const std::string& name, const std::string& text)
    {
        const auto source = _sources.Path() / name;
        WriteFile(source, text);
        const auto run = [source] {
            if (ReadFile(source) == "faulty")
                throw std::runtime_error("a fault");
            return Outputs{{"made/" + ReadFile(source), "bytes"}};
        };
        return {"kind/" + name, {source}, run};
    }

    // Each run has a new Bakery, so what it knows of earlier runs can only come from the disk.
    BakeReport Run(const std::vector<Job>& jobs, int version = 1) { return Bakery(_output.Path(), version).Run(jobs); }
    std::filesystem::path Made(const std::string& name) const { return _output.Path() / "made" / name; }

private:
    Testing::TemporaryDirectory _sources;
    Testing::TemporaryDirectory _output;
};

TEST_F(BakeryTest, RunsAJobAgainOnlyWhenItsSourceItsOutputOrTheBakerChanged)
{
    EXPECT_EQ(Run({MakeJob("a", "one"), MakeJob("b", "two")}).Baked, 2);
    // MakeJob has written both sources again with the same text.
    EXPECT_EQ(Run({MakeJob("a", "one"), MakeJob("b", "two")}).Baked, 0) << "a newer date is no change";

    const std::vector jobs{MakeJob("a", "uno"), MakeJob("b", "two")};
    // Only the first source has new text, so the second job is left alone.
    EXPECT_EQ(Run(jobs).Baked, 1);

    std::filesystem::remove(Made("two"));
    EXPECT_EQ(Run(jobs).Baked, 1);
    EXPECT_EQ(ReadFile(Made("two")), "bytes");

    // The higher version makes every output stale, though no source has changed.
    EXPECT_EQ(Run(jobs, 2).Baked, 2);
}

TEST_F(BakeryTest, DeletesWhatNoJobMakesAnyMoreAndNothingElse)
{
    Run({MakeJob("a", "one"), MakeJob("b", "two")});
    WriteFile(Made("copied"), "by someone else");

    Run({MakeJob("a", "uno")});

    // "one" went because its job now makes "uno", and "two" because its job is gone. "copied"
    // stays, as no job ever made it.
    EXPECT_THAT(ListFiles(Made(""), ""), testing::ElementsAre(Made("copied"), Made("uno")));
}

TEST_F(BakeryTest, AFaultyJobFailsEveryTimeAndLetsTheOthersFinish)
{
    const std::vector jobs{MakeJob("a", "faulty"), MakeJob("b", "two")};
    // The second attempt shows that a failure is not remembered as done: an unchanged source is
    // tried, and reported, again.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT(Run(jobs).Errors, testing::ElementsAre("a fault"));
    EXPECT_TRUE(std::filesystem::exists(Made("two")));
}

} // namespace
} // namespace Brackenvow::Bake
