/*
 * Checks how the host's command line becomes an Options value. One test gives a full set of
 * arguments and looks for each value in its field; the other runs a table of faulty argument
 * lists, each of which must throw a LaunchError.
 */
#include "host/Options.h"

#include <gmock/gmock.h>

namespace {

using Arguments = std::vector<std::string>;
using host::Options;

TEST(Options, ReadsEveryOption) {
    const Options options = Options::parse(
        Arguments{"--data-dir", "saves", "--frame", "1080x2340", "--settings", "my.txt", "--open", "menu"});
    // No argument names a task, so Play is what parse chooses by itself.
    EXPECT_EQ(options.task, Options::Task::Play);
    EXPECT_EQ(options.dataFolder, "saves");
    EXPECT_EQ(options.frame, engine::Size(1080, 2340));
    EXPECT_EQ(options.settingsFile, "my.txt");
    EXPECT_EQ(options.screen, "menu");
}

TEST(Options, SaysWhatIsWrong) {
    const std::pair<Arguments, std::string> cases[] = {{{"--fast"}, "unknown option \"--fast\""},
                                                       {{"--open", "attic"}, "unknown screen \"attic\""},
                                                       {{"--data-dir"}, "needs a value"},
                                                       {{"--data-dir", ""}, "needs a value"},
                                                       {{"--frame", "640"}, "such as"},
                                                       {{"--frame", "640x"}, "such as"},
                                                       {{"--frame", "0x0"}, "such as"},
                                                       {{"--frame", "640x1136x2"}, "such as"},
                                                       {{"--frame", "99999999999x640"}, "such as"}};
    // The second member of a pair is only a part of the expected message. That is why the
    // malformed frames, from a missing height to a number beyond the range of int, can share "such
    // as".
    for (const auto& each : cases) {
        EXPECT_THAT([&] { (void)Options::parse(each.first); },
                    testing::ThrowsMessage<host::LaunchError>(testing::HasSubstr(each.second)));
    }
}

} // namespace
