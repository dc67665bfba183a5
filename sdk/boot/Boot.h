#pragma once

namespace zuviru {

/// Fills in the core's calls up into the modules. The library-load hook calls it, before anything starts the core.
void connectModules();

} // namespace zuviru
