#include "sdk/core/FileUtils.h"
#include "sdk/core/Files.h"
#include "sdk/core/Preferences.h"
#include "sdk/core/package/Package.h"
#include "sdk/core/package/PackageWriter.h"
#include "tests/support/Folders.h"
#include "tests/support/Waiting.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstring>
#include <map>
#include <random>

#include <sys/resource.h>
#include <sys/stat.h>
#include <zlib.h>

namespace zuviru {
namespace {

using support::dataFolder;
using support::writeAsset;
using support::writeDataFile;
using testing::UnorderedElementsAre;
using namespace std::string_literals;

using Contents = std::map<std::string, std::string>;

std::string packageOf(const Contents& files) {
    PackageWriter writer;
    for (const auto& [name, bytes] : files) {
        writer.add(name, bytes);
    }
    return writer.build();
}

std::unique_ptr<Package> opened(const std::string& bytes) {
    writeDataFile("test.zpk", bytes);
    return Package::open("test.zpk");
}

std::string noise(std::size_t size) {
    std::string bytes(size, '\0');
    std::ranges::generate(bytes, [random = std::mt19937()]() mutable { return static_cast<char>(random()); });
    return bytes;
}

ino_t inodeOf(const char* path) {
    struct stat status {};
    stat(path, &status);
    return status.st_ino;
}

TEST(ReplaceFile, UnchangedBytesAreNotWrittenAgain) {
    ASSERT_TRUE(replaceFile("save", "one"));
    const ino_t first = inodeOf("save");
    EXPECT_TRUE(replaceFile("save", "one"));
    EXPECT_EQ(inodeOf("save"), first);
    EXPECT_TRUE(replaceFile("save", ""));
    EXPECT_EQ(readFile("save"), "");
}

TEST(ReplaceFile, AFullDiskLeavesTheOldFileWhole) {
    ASSERT_TRUE(replaceFile("save", "old"));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{.rlim_cur = 100, .rlim_max = usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &tight);
    const bool replaced = replaceFile("save", std::string(3500, 'n'));
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(replaced);
    EXPECT_EQ(readFile("save"), "old");
    EXPECT_EQ(readFile("save.tmp"), std::nullopt);
}

TEST(ReplaceFile, ReadersNeverSeeAMixOfWriters) {
    support::onThreads(4, [](int index) {
        for (int round = 0; round < 10; ++round) {
            ASSERT_TRUE(replaceFile(index % 2 ? "save" : dataFolder() + "save", std::string(9000, "abcd"[index])));
            const std::string seen = readFile("save").value();
            ASSERT_EQ(seen, std::string(9000, seen.front()));
        }
    });
}

TEST(Package, GivesBackEveryFileAndStoresEqualBytesOnce) {
    const std::string picture = noise(2 * zpk::kChunkSize + 1);
    const Contents files{{"empty", ""},
                         {"a/picture.png", picture},
                         {"b/alias.png", picture},
                         {"table.csv", std::string(zpk::kChunkSize, ',')}};
    const std::string bytes = packageOf(files);
    EXPECT_LT(bytes.size(), picture.size() + 2000);

    const auto package = opened(bytes);
    ASSERT_TRUE(package);
    for (const auto& [name, contents] : files) {
        EXPECT_TRUE(package->read(name) == contents) << name;
        EXPECT_EQ(package->sizeOf(name), contents.size());
    }
    EXPECT_EQ(package->read("a"), std::nullopt);
    EXPECT_TRUE(opened(packageOf({})));
}

TEST(Package, DamageIsRefusedAndNeverGivesOtherBytes) {
    const Contents files{{"one", std::string(300, '1')}, {"two", noise(40)}};
    const std::string whole = packageOf(files);
    for (std::size_t place = 0; place < whole.size(); ++place) {
        SCOPED_TRACE(place);
        EXPECT_FALSE(opened(whole.substr(0, place)));

        std::string damaged = whole;
        damaged[place] = static_cast<char>(~damaged[place]);
        const auto package = opened(damaged);
        EXPECT_TRUE(!package || place >= sizeof(zpk::Header));
        for (const auto& [name, contents] : package ? files : Contents()) {
            EXPECT_EQ(package->read(name).value_or(contents), contents);
        }
    }
}

/// A package of the one name "a", whose well-compressed table holds this entry.
std::string packageWithEntry(const zpk::Entry& entry) {
    std::string bytes = packageOf({{"a", "text"}});
    std::string stream(compressBound(sizeof entry), '\0');
    uLongf size = stream.size();
    compress(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(&entry), sizeof entry);
    const auto length = static_cast<zpk::ChunkLength>(size);
    bytes.append(reinterpret_cast<const char*>(&length), sizeof length).append(stream, 0, length);

    zpk::Header header;
    std::memcpy(static_cast<void*>(&header), bytes.data(), sizeof header);
    header.entries = {.offset = header.bodySize, .packedSize = sizeof length + length, .size = sizeof entry};
    header.bodySize += header.entries.packedSize;
    std::memcpy(bytes.data(), &header, sizeof header);
    return bytes;
}

TEST(Package, AnEntryThatPointsOutsideIsRefused) {
    ASSERT_TRUE(opened(packageWithEntry({.nameLength = 1})));
    const zpk::Entry lies[] = {
        {.nameLength = 2},
        {.nameOffset = UINT32_MAX, .nameLength = 1},
        {.nameLength = 1, .contents = {.offset = UINT64_MAX, .packedSize = 2}},
        {.nameLength = 1, .contents = {.offset = 1, .packedSize = UINT64_MAX}},
        {.nameLength = 1, .contents = {.packedSize = 10, .size = UINT64_MAX}},
    };
    for (const zpk::Entry& entry : lies) {
        EXPECT_FALSE(opened(packageWithEntry(entry)));
    }
}

TEST(FileUtils, LooksInPackagesThenSearchPathsAssetsAndTheWritableFolder) {
    FileUtils* files = FileUtils::getInstance();
    writeAsset("broken.zpk", "not a package");
    EXPECT_FALSE(files->isFileExist("name"));
    EXPECT_EQ(files->getFileSize("name"), -1);

    writeDataFile("name", "writable");
    EXPECT_EQ(files->getStringFromFile("name"), "writable");
    EXPECT_EQ(files->fullPathForFilename("name"), dataFolder() + "name");

    writeAsset("name", "asset");
    files->setSearchPaths({"nowhere"});
    EXPECT_EQ(files->getStringFromFile("name"), "asset");

    writeAsset("hd/name", "searched");
    files->addSearchPath("hd");
    EXPECT_EQ(files->getStringFromFile("name"), "searched");

    writeAsset("001.zpk", packageOf({{"name", "packed"}}));
    EXPECT_EQ(files->addZpkFile("001.zpk"), 0);
    EXPECT_EQ(files->addZpkFile("001.zpk"), -2);
    EXPECT_EQ(files->addZpkFile("broken.zpk"), -1);
    EXPECT_EQ(files->addZpkFile("missing.zpk"), -1);
    EXPECT_THAT(files->getZpkFiles(), testing::ElementsAre("001.zpk"));
    support::onThreads(4, [files](int) {
        EXPECT_EQ(files->getStringFromFile(files->fullPathForFilename("name")), "packed");
        EXPECT_EQ(files->getFileSize("name"), 6);
        EXPECT_EQ(files->getStringFromFile("hd/name"), "searched");
    });
}

TEST(FileUtils, ManagesFoldersAndTheirFiles) {
    const FileUtils* files = FileUtils::getInstance();
    const std::string folder = dataFolder() + "a";
    EXPECT_THAT(files->listFiles(folder), testing::IsEmpty());
    EXPECT_TRUE(files->createDirectory(folder + "/b/c/"));
    EXPECT_TRUE(files->writeStringToFile("text", folder + "/x.TJ"));
    EXPECT_THAT(files->listFiles(folder + "/"),
                UnorderedElementsAre(folder + "/./", folder + "/../", folder + "/b/", folder + "/x.TJ"));
    EXPECT_EQ(files->getFileExtension(folder + "/x.TJ"), ".tj");
    EXPECT_FALSE(files->isFileExist(folder));
    EXPECT_TRUE(files->removeFile(folder + "/x.TJ"));
    EXPECT_FALSE(files->isFileExist(folder + "/x.TJ"));
}

TEST(Preferences, AnyKeyAndValueSurviveTheFile) {
    const Contents stored{{"gametimes", "12"},
                          {"a.b", " padded\n"},
                          {"a", "  "},
                          {"1 <b>&\"/", "<&>\"'"},
                          {"<xmlattr>", "zero\0\r"s},
                          {"_x41_", "_x41_"},
                          {"_x41 ", "_x41\1"},
                          {"\xE4\xB8\xAD", "\xE4\xB8\xAD"},
                          {"empty", ""}};
    Preferences* preferences = Preferences::getInstance();
    for (const auto& [key, value] : stored) {
        EXPECT_TRUE(preferences->setValue(key, value));
    }
    EXPECT_FALSE(preferences->setValue("", 1));
    EXPECT_EQ(readFile("ZuviruPrefs.xml"), std::nullopt);
    preferences->save();

    EXPECT_THAT(support::readDataFile("ZuviruPrefs.xml"), testing::HasSubstr("<gametimes>12</gametimes>"));
    const Preferences reloaded("ZuviruPrefs.xml");
    for (const auto& [key, value] : stored) {
        EXPECT_EQ(reloaded.getValue(key, "missing"s), value) << key;
    }
}

TEST(Preferences, WhatIsUnreadableGivesTheDefault) {
    writeDataFile("cut.xml", "<root><n>1</n><m>2");
    writeDataFile("odd.xml", "<root><n> 1 </n><word>1x</word><big>4294967297</big></root>");
    EXPECT_EQ(Preferences("cut.xml").getValue("n", -1), -1);

    const Preferences odd("odd.xml");
    EXPECT_EQ(odd.getValue("n", -1), 1);
    EXPECT_EQ(odd.getValue("word", -1), -1);
    EXPECT_EQ(odd.getValue("big", -1), -1);
}

TEST(Preferences, NoThreadsSaveIsLost) {
    support::onThreads(8, [](int index) {
        Preferences::getInstance()->setValue("key" + intToString(index), index);
        Preferences::getInstance()->save();
    });
    const Preferences reloaded("ZuviruPrefs.xml");
    for (int index = 0; index < 8; ++index) {
        EXPECT_EQ(reloaded.getValue("key" + intToString(index), -1), index);
    }
}

} // namespace
} // namespace zuviru
