#include "sdk/social/SocialResult.h"

namespace zuviru::social {

bool parseItem(const StringMap& map, const std::string& key, std::string& out) {
    const auto entry = map.find(key);
    if (entry == map.end()) {
        return false;
    }
    out = entry->second;
    return true;
}

bool parseItem(const StringMap& map, const std::string& key, int& out) {
    std::string text;
    if (!parseItem(map, key, text)) {
        return false;
    }
    out = stringToValue<int>(text);
    return true;
}

bool SocialResult::parse(const StringMap& map) {
    auto code = static_cast<int>(mRetCode);
    const bool hasCode = parseItem(map, "retCode", code);
    mRetCode = SocialRetCode{code};
    const bool hasReason = parseItem(map, "reason", mReason);
    return hasCode && hasReason;
}

bool SocialLoginResult::parse(const StringMap& map) {
    parseItem(map, "loginType", mLoginType);
    return SocialResult::parse(map);
}

bool SocialUserInfo::parse(const StringMap& map) {
    if (!SocialResult::parse(map) || !parseItem(map, "openid", mAccountId) || !parseItem(map, "nickname", mUserName)) {
        return false;
    }
    parseItem(map, "accesstoken", mAccessToken);
    parseItem(map, "country", mCountry);
    parseItem(map, "province", mProvince);
    parseItem(map, "city", mCity);
    parseItem(map, "headimgUrl", mHeadImgUrl);
    parseItem(map, "sex", mSex);
    mValues.insert(map.begin(), map.end());
    mLoginStatus = kLoggedIn;
    return true;
}

} // namespace zuviru::social
