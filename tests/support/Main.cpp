// Gives each test a process and a data folder of its own, so that no singleton ever needs a reset.

#include "tests/support/Folders.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include <spawn.h>
#include <sys/wait.h>

// The sanitizers' defaults. A Java VM handles its own segmentation faults, frees little, and is not instrumented.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {

[[gnu::visibility("default")]] const char* __asan_default_options() {
    return "handle_segv=0:allow_user_segv_handler=1:detect_stack_use_after_return=0";
}

[[gnu::visibility("default")]] const char* __lsan_default_options() {
    return "print_suppressions=0";
}

[[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libjava.so\nleak:libzip.so\nleak:libjimage.so\n";
}

[[gnu::visibility("default")]] const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

[[gnu::visibility("default")]] const char* __tsan_default_options() {
    return "handle_segv=0:ignore_noninstrumented_modules=1:report_thread_leaks=0:halt_on_error=1:atexit_sleep_ms=0";
}
}
// NOLINTEND(bugprone-reserved-identifier)

namespace {

bool passesAlone(const testing::TestInfo& test) {
    std::string program = "/proc/self/exe";
    std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
    char* arguments[] = {program.data(), filter.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    return posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

[[noreturn]] void runEachAlone(const testing::UnitTest& tests) {
    std::string failures;
    for (int suiteIndex = 0; suiteIndex < tests.total_test_suite_count(); ++suiteIndex) {
        const testing::TestSuite& suite = *tests.GetTestSuite(suiteIndex);
        for (int index = 0; index < suite.total_test_count(); ++index) {
            if (const testing::TestInfo& test = *suite.GetTestInfo(index); test.should_run() && !passesAlone(test)) {
                failures += std::string("Failed: ") + suite.name() + "." + test.name() + "\n";
            }
        }
    }
    std::fputs(failures.empty() ? "All tests passed.\n" : failures.c_str(), stdout);
    std::exit(failures.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
}

class Isolation final : public testing::EmptyTestEventListener {
    /// CTest asks for one test at a time; whoever runs the executable by hand may ask for more.
    void OnTestProgramStart(const testing::UnitTest& tests) override {
        if (tests.test_to_run_count() > 1) {
            runEachAlone(tests);
        }
        support::createFolders();
    }

    void OnTestProgramEnd(const testing::UnitTest&) override { support::removeFolders(); }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<Isolation>().release());
    return RUN_ALL_TESTS();
}
