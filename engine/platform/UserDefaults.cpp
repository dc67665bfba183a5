// The file has one line for each entry: the key and the value, both in Base64, with a blank between them.

#include "engine/platform/UserDefaults.h"

#include "engine/platform/Files.h"
#include "sdk/core/Encoding.h"
#include "sdk/core/Files.h"
#include "sdk/core/Log.h"
#include "sdk/core/NeverDestroyed.h"
#include "sdk/core/Text.h"

namespace engine {

UserDefaults::UserDefaults(std::string path) : mPath(std::move(path)) {
    for (const std::string& line : zuviru::splitString(zuviru::readFile(mPath).value_or(""), "\n")) {
        const std::vector<std::string> fields = zuviru::splitString(line, " ");
        // A line that does not have two fields, or whose Base64 is bad, is skipped, and the next
        // save writes the file without it. When a key occurs twice, the later line wins.
        if (fields.size() != 2)
            continue;
        const auto key = zuviru::base64Decode(fields[0]), value = zuviru::base64Decode(fields[1]);
        if (key && value)
            mEntries[*key] = *value;
    }
}

std::string UserDefaults::text(const std::string& key, std::string_view fallback) const {
    const auto found = mEntries.find(key);
    return found == mEntries.end() ? std::string(fallback) : found->second;
}

int UserDefaults::integer(const std::string& key, int fallback) const {
    // The fallback is for an absent key only; a present one is converted whatever its text.
    return mEntries.contains(key) ? zuviru::stringToValue<int>(text(key)) : fallback;
}

void UserDefaults::setText(const std::string& key, std::string_view value) {
    // Memory changes first, so after a failed write the new value still holds for this run.
    mEntries[key] = value;
    save();
}

void UserDefaults::save() const {
    std::string content;
    // Base64 uses neither blanks nor newlines, so keys and values that contain them cannot break
    // the format. The whole file is written anew for each change.
    for (const auto& [key, value] : mEntries)
        content += zuviru::base64Encode(key) + ' ' + zuviru::base64Encode(value) + '\n';
    if (!zuviru::replaceFile(mPath, content))
        zuviru::logError("engine", "cannot write %s", mPath.c_str());
}

UserDefaults& userDefaults() {
    // The path is settled by the first call and kept from then on.
    static zuviru::NeverDestroyed<UserDefaults> instance(files::writableFolder().append(UserDefaults::kFileName));
    return *instance;
}

} // namespace engine
