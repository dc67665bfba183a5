/*
 * Gives the engine tests a common fixture with an open scene, a log, and helpers that write files
 * and pictures. The helpers return the name they were given, so a call can stand where a resource
 * name is expected.
 */
#pragma once

#include "engine/backend/Pictures.h"
#include "engine/platform/Files.h"
#include "tests/support/engine/Driver.h"

#include <gtest/gtest.h>

namespace engine::testing {

inline constexpr Color kRed{255, 0, 0};

/// An empty scene on the stage, and a log for callbacks to write in.
class EngineTest : public ::testing::Test, public Driver {
protected:
    std::function<void()> note(std::string word) {
        // Holds a pointer to the fixture, so the callback must not run after the test has ended.
        return [this, word = std::move(word)] { log += word; };
    }

    static std::string file(const std::string& name, std::string_view content) {
        EXPECT_TRUE(files::write(name, content));
        return name;
    }

    static std::string picture(const std::string& name, int width, int height, Color color = kRed) {
        const Bitmap bitmap{width, height, std::vector(static_cast<std::size_t>(width) * height, color)};
        EXPECT_TRUE(backend::savePng(bitmap, files::writableFolder() + name));
        return name;
    }

    Scene* scene = openScene();
    std::string log;
};

} // namespace engine::testing
