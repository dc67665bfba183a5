#pragma once

// The classes of the app's own Java side that the game calls.

namespace kz {

inline constexpr const char* kActivityClass = "com/blockyard/game/AppActivity";
inline constexpr const char* kGameHallClass = "com/blockyard/game/GNGameHallSDK";
inline constexpr const char* kOfferHelperClass = "com/blockyard/game/OfferHelper";
inline constexpr const char* kOffersClass = "com/qx/gamedemo/OffersCall";

} // namespace kz
