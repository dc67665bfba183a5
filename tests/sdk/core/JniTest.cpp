#include "sdk/core/jni/JavaClasses.h"
#include "sdk/core/jni/Native.h"
#include "sdk/core/jni/StaticMethod.h"
#include "tests/support/Jvm.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <thread>

namespace zuviru::jni {
namespace {

using support::JavaSide;
using testing::ElementsAre;
namespace java = support::java;

constexpr const char* kProbe = "probe/Probe";

class Jni : public testing::Test {
    void SetUp() override { support::startJvm(JavaSide::FirstPath); }
};

} // namespace

ZUVIRU_NATIVE((probe_Probe), std::string, describe, (int, number), (std::string, text), (StringMap, map)) {
    return joinPairs({{"number", intToString(number)}, {"text", text}, {"key", valueOrEmpty(map, "key")}});
}

ZUVIRU_NATIVE((probe_Probe), int, fail) {
    throw std::runtime_error("out of luck");
}

TEST_F(Jni, ValuesCrossInBothDirections) {
    java::answer("Probe.number", "-7");
    java::answerMap("Probe.map", {{"x", "1"}, {"y", ""}});

    EXPECT_EQ(callStatic<int>(kProbe, "number", 1, std::int64_t{1} << 40, 0.5f, 2.25, true), -7);
    EXPECT_EQ(
        callStatic<StringMap>(kProbe, "map", StringMap{{"b", "2"}, {"a", "1"}}, std::vector<std::string>{"p", "q"}),
        (StringMap{{"x", "1"}, {"y", ""}}));
    EXPECT_EQ(callStatic<std::string>(kProbe, "text", "hello"), "") << "Java answers null";
    EXPECT_THAT(java::calls(), ElementsAre("Probe.number(1, 1099511627776, 0.5, 2.25, true)",
                                           "Probe.map({a=1, b=2}, [p, q])", "Probe.text(hello)"));
    EXPECT_EQ(callStatic<StringMap>(kProbe, "oddMap"), (StringMap{{"7", ""}}));
}

TEST_F(Jni, TextsAreConvertedNeverPassedUnchecked) {
    const struct {
        std::string bytes;
        int length, firstCodePoint;
    } cases[] = {
        {"\xC3\xA9", 1, 0xE9},           {"\xF0\x9F\x98\x80", 2, 0x1F600},
        {std::string("\0a", 2), 2, 0},   {"\xFF!", 2, 0xFFFD},
        {"\xE4\xB8", 1, 0xFFFD},         {"\xC1\xA1", 1, 0xFFFD},
        {"\xF7\xBF\xBF\xBF", 1, 0xFFFD}, {std::string(5000, 'x'), 5000, 'x'},
    };
    for (const auto& [bytes, length, firstCodePoint] : cases) {
        EXPECT_EQ(callStatic<int>(kProbe, "length", bytes), length);
        EXPECT_EQ(callStatic<int>(kProbe, "codePoint", bytes, 0), firstCodePoint);
    }
    const std::string modified = callStatic<std::string>(kProbe, "unusualText").value();
    EXPECT_EQ(modified, "A\xC0\x80\xE4\xB8\xAD\xED\xA0\xBD\xED\xB8\x80");
    EXPECT_EQ(callStatic<bool>(kProbe, "isUnusualText", modified), true);
}

TEST_F(Jni, WhatIsMissingOrThrowsGivesNothingAndLeavesNoException) {
    java::makeThrow("Probe.text");
    EXPECT_EQ(callStatic<std::string>(kProbe, "text", "a"), std::nullopt);
    EXPECT_FALSE(callStatic(kProbe, "noSuchMethod"));
    EXPECT_FALSE(callStatic("no/such/Class", "text"));
    EXPECT_FALSE(getEnv()->ExceptionCheck());
}

TEST_F(Jni, AKeptMethodIsSkippedUntilItIsResolved) {
    JavaClass probe(kProbe);
    StaticMethod<int(std::string)> length(probe, "length");
    StaticMethod<int(int)> wrongSignature(probe, "length");

    EXPECT_EQ(length("abc"), std::nullopt);
    EXPECT_FALSE(wrongSignature.resolve());
    EXPECT_TRUE(length.resolve());
    EXPECT_EQ(length("abc"), 3);
}

TEST_F(Jni, NativesConvertTheirArgumentsAndLetNoExceptionOut) {
    const support::LogCapture log;
    EXPECT_EQ(callStatic<std::string>(kProbe, "describe", 4, "four", StringMap{{"key", "v"}}),
              "number=4&text=four&key=v");
    EXPECT_EQ(callStatic<std::string>(kProbe, "describeNulls"), "number=1&text=&key=");
    EXPECT_EQ(callStatic<int>(kProbe, "fail"), 0);
    EXPECT_THAT(log.lines(), ElementsAre("zuviru: Java_probe_Probe_fail failed: out of luck"));
}

TEST_F(Jni, ANativeThreadIsADaemonThatKeepsNoReferencesAndIsDetachedAtItsEnd) {
    const std::optional<int> threadsBefore = callStatic<int>(kProbe, "threadCount");
    std::thread([] {
        EXPECT_EQ(callStatic<bool>(kProbe, "isDaemon"), true);
        // Together these texts are larger than the VM's heap.
        const std::string megabyte(1 << 20, 'x');
        for (int round = 0; round < 80; ++round) {
            ASSERT_EQ(callStatic<int>(kProbe, "length", megabyte), 1 << 20);
        }
    }).join();
    EXPECT_EQ(callStatic<int>(kProbe, "threadCount"), threadsBefore);
}

TEST_F(Jni, NothingReachesAVmThatIsShuttingDown) {
    forgetJavaVM();
    EXPECT_FALSE(callStatic(kCoreNative, "makeText", "late"));
    EXPECT_FALSE(mapToHashMap({{"a", "b"}}));
    EXPECT_THAT(java::calls(), testing::IsEmpty());
}

TEST_F(Jni, TheChecksFailATestThatMisusesJava) {
    JNIEnv* env = getEnv();
    const LocalRef<jclass> probe = findClass(env, kProbe);
    const jmethodID isDaemon = env->GetStaticMethodID(probe.get(), "isDaemon", "()Z");
    env->CallStaticBooleanMethod(probe.get(), isDaemon);
    EXPECT_NONFATAL_FAILURE(env->GetVersion(), "without checking exceptions");
}

TEST(JniSecondPath, IsTriedOnlyForTheClassesThatHaveOne) {
    support::startJvm(JavaSide::SecondPath);
    EXPECT_TRUE(callStatic(kCoreNative, "makeText", "hello"));
    EXPECT_THAT(java::calls(), ElementsAre("CoreNative.makeText(hello)"));
    EXPECT_EQ(getAliasClassName("com/libSocial/SocialManagerNative"), "");
}

} // namespace zuviru::jni
