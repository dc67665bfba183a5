/*
 * Takes the lowercase letters that begin `LANG`: "de_DE.UTF-8" gives "de", while "C", "fil_PH" or
 * no setting gives "en".
 */
#include "engine/platform/Language.h"

#include <cstdlib>
#include <string_view>

namespace engine {

std::string languageCode() {
    const char* setting = std::getenv("LANG");
    const std::string_view locale = setting ? setting : "";
    const std::string_view code = locale.substr(0, locale.find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
    return std::string(code.size() == 2 ? code : "en");
}

} // namespace engine
