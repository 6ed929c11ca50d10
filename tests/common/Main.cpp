/*
 * Starts the test program and puts a wrapper around gtest's default printer. The wrapper passes
 * each event on to that printer and changes only the file name in a failure.
 */
#include "common/Paths.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <string>

namespace
{

using namespace testing;

/// Prints what gtest's own printer prints, with the file of each failure as a full path in this checkout. The compiler
/// writes files relative to the build folder, so that the objects of every checkout are alike.
class FullPathPrinter final : public TestEventListener
{
public:
    // Takes ownership of the printer.
    explicit FullPathPrinter(TestEventListener* printer) : _printer(printer) {}

    void OnTestPartResult(const TestPartResult& result) override
    {
        // The null check comes first, because a result may have no file and a path cannot be made
        // from null.
        if (!result.file_name() || std::filesystem::path(result.file_name()).is_absolute())
            return _printer->OnTestPartResult(result);
        // Relative names start at the build folder, which is the parent of the program's own. With
        // the program in build/bin, "src/a.cpp" is looked up as build/src/a.cpp.
        const auto build = Brackenvow::Testing::ProgramDirectory().parent_path();
        // The folders that the build exposes to the compiler are links to the checkout's own.
        const std::string file = std::filesystem::weakly_canonical(build / result.file_name()).string();
        // TestPartResult copies the name, so the local string may end with this call.
        _printer->OnTestPartResult(TestPartResult(result.type(), file.c_str(), result.line_number(), result.message()));
    }

    void OnTestProgramStart(const UnitTest& test) override { _printer->OnTestProgramStart(test); }
    void OnTestIterationStart(const UnitTest& test, int iteration) override
    {
        _printer->OnTestIterationStart(test, iteration);
    }
    // gtest gives some of these events an empty default, so a missing override would compile and
    // silently lose output.
    void OnEnvironmentsSetUpStart(const UnitTest& test) override { _printer->OnEnvironmentsSetUpStart(test); }
    void OnEnvironmentsSetUpEnd(const UnitTest& test) override { _printer->OnEnvironmentsSetUpEnd(test); }
    void OnTestSuiteStart(const TestSuite& suite) override { _printer->OnTestSuiteStart(suite); }
    void OnTestCaseStart(const TestCase& suite) override { _printer->OnTestCaseStart(suite); }
    void OnTestStart(const TestInfo& test) override { _printer->OnTestStart(test); }
    void OnTestDisabled(const TestInfo& test) override { _printer->OnTestDisabled(test); }
    void OnTestEnd(const TestInfo& test) override { _printer->OnTestEnd(test); }
    void OnTestSuiteEnd(const TestSuite& suite) override { _printer->OnTestSuiteEnd(suite); }
    void OnTestCaseEnd(const TestCase& suite) override { _printer->OnTestCaseEnd(suite); }
    void OnEnvironmentsTearDownStart(const UnitTest& test) override { _printer->OnEnvironmentsTearDownStart(test); }
    void OnEnvironmentsTearDownEnd(const UnitTest& test) override { _printer->OnEnvironmentsTearDownEnd(test); }
    void OnTestIterationEnd(const UnitTest& test, int iteration) override
    {
        _printer->OnTestIterationEnd(test, iteration);
    }
    void OnTestProgramEnd(const UnitTest& test) override { _printer->OnTestProgramEnd(test); }

private:
    std::unique_ptr<TestEventListener> _printer;
};

} // namespace

int main(int count, char** arguments)
{
    InitGoogleMock(&count, arguments);
    TestEventListeners& listeners = UnitTest::GetInstance()->listeners();
    // Release() hands the printer over and takes it off the list. If it stayed there, each event
    // would be printed twice and the printer deleted twice. Append() then owns the wrapper.
    if (TestEventListener* printer = listeners.default_result_printer())
        listeners.Append(new FullPathPrinter(listeners.Release(printer)));
    return RUN_ALL_TESTS();
}
