// The linker sends this executable's file operations through the functions below (tests/CMakeLists.txt).

#include "engine/platform/UserDefaults.h"
#include "tests/support/Folders.h"
#include "tests/support/game/GameTest.h"

#include <cerrno>
#include <utility>

namespace {

/// How many more operations of this thread succeed before one fails; negative for all of them.
thread_local int operationsBeforeFailure = -1;

// Counts down and fails exactly once. Starting from 2, two operations pass and leave 1 and then 0;
// the third fails and leaves -1, after which operations succeed again. The first test returns
// early, so a negative count is not lowered further.
bool fails() {
    if (operationsBeforeFailure < 0 || operationsBeforeFailure-- > 0)
        return false;
    errno = ENOSPC;
    return true;
}

} // namespace

// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {

// The linker binds these names to the real functions. A wrapper that called plain `open` or
// `write` would end up in itself again.
int __real_open(const char* path, int flags, mode_t mode);
ssize_t __real_write(int file, const void* bytes, size_t count);
int __real_fsync(int file);
int __real_rename(const char* from, const char* to);

int __wrap_open(const char* path, int flags, mode_t mode) {
    return fails() ? -1 : __real_open(path, flags, mode);
}

/// A full disk takes some of the bytes first.
ssize_t __wrap_write(int file, const void* bytes, size_t count) {
    if (!fails())
        return __real_write(file, bytes, count);
    // Half of the bytes really reach the file, so it is left cut short. `errno` is set again
    // afterwards because the real write may have changed it.
    __real_write(file, bytes, count / 2);
    errno = ENOSPC;
    return -1;
}

int __wrap_fsync(int file) {
    return fails() ? -1 : __real_fsync(file);
}

int __wrap_rename(const char* from, const char* to) {
    return fails() ? -1 : __real_rename(from, to);
}
}
// NOLINTEND(bugprone-reserved-identifier)

namespace {

class FailedSave : public support::GameTest {
protected:
    using Files = std::pair<std::string, std::string>;

    // Saves that number of diamonds and returns what both files hold afterwards.
    // `failingOperation` is the number of operations let through before the one that fails; -1
    // lets them all succeed.
    static Files save(int diamonds, int failingOperation = -1) {
        gameData().diamondNum = diamonds;
        operationsBeforeFailure = failingOperation;
        gameData().dataSave();
        // The count is below zero only if the failure has been used up. The exchange also switches
        // failures off, so a count left over from a short save cannot hit a later operation.
        hasFailed = failingOperation >= 0 && std::exchange(operationsBeforeFailure, -1) < 0;
        return {support::readDataFile("savadata.dat"),
                support::readDataFile(std::string(engine::UserDefaults::kFileName))};
    }

    static inline bool hasFailed = false;
};

TEST_F(FailedSave, LeavesEachFileWhollyOldOrWhollyNewWhicheverOperationFails) {
    boot();
    // The two are initialised from left to right, so the older save is the one on the disk when
    // the loop starts.
    const Files newer = save(2222), older = save(1);
    int filesKeptOld = 0;
    for (int operation = 0;; ++operation) {
        SCOPED_TRACE(operation);
        const Files found = save(2222, operation);
        // Nothing failed, so this index lies beyond the last operation of a save and each one
        // before it has been tried.
        if (!hasFailed)
            break;
        EXPECT_THAT(found.first, ::testing::AnyOf(older.first, newer.first));
        EXPECT_THAT(found.second, ::testing::AnyOf(older.second, newer.second));
        // This counts rounds, not files: a round that leaves both files old adds 1.
        filesKeptOld += found != newer ? 1 : 0;
        EXPECT_EQ(save(2222), newer) << "the next save makes up for it";
        // Puts the old contents back, which the next round's comparison starts from.
        ASSERT_EQ(save(1), older);
    }
    EXPECT_EQ(filesKeptOld, 8) << "opening, writing, flushing and renaming each of the two";
}

} // namespace
