#pragma once

namespace bench {

/// Builds the stage's draw list, and decodes every picture and text in it as if for the first time.
void paintPictures();

} // namespace bench
