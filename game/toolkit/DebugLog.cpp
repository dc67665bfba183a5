/*
 * Sends messages to the engine's log or appends them to a text file.
 */
#include "game/toolkit/DebugLog.h"

#include "engine/base/Log.h"
#include "game/toolkit/Labels.h"

#include <fstream>

namespace kz {

void LogText(std::string_view text) {
    engine::log(text);
}

void LogShow(std::string_view text) {
    // The stream lives for this statement only, so the line is written out before the call
    // returns.
    std::ofstream("record.txt", std::ios::app) << text << '\n';
}

void LogShow(int seconds, std::string_view text) {
    LogShow(clockText(seconds).append("        ").append(text));
}

} // namespace kz
