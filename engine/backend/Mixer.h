#pragma once

#include "engine/platform/Audio.h"

namespace engine::backend {

/// The sound device; null when there is none.
[[nodiscard]] std::unique_ptr<Speaker> openSpeaker();

} // namespace engine::backend
