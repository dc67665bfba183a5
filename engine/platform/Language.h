#pragma once

#include <string>

namespace engine {

/// The two-letter code of the language that the device is set to; "en" when it names none.
[[nodiscard]] std::string languageCode();

} // namespace engine
