// The codes and callbacks of the social module. A value without a name here passes to and from Java unchanged.
#pragma once

#include "sdk/core/Text.h"

#include <functional>
#include <string>

namespace zuviru::social {

/// The agent: the service that the player logs in with.
enum class SocialType { WeChat = 1, Facebook = 3 };

enum class SocialRetCode { Success = 1 };
enum class GameRequestActionType {};
enum class UpdateInfoType {};

using ResultCallback = std::function<void(SocialRetCode code, std::string reason)>;
using LoginListener = std::function<void(SocialType agent, int loginStatus)>;

/// Each friend's name and the address of their picture, by their id.
using InvitableFriends = std::unordered_map<std::string, std::pair<std::string, std::string>>;

constexpr const char* kLogTag = "SocialLog";

} // namespace zuviru::social
