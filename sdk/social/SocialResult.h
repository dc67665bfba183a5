// What the Java side reports, read from its maps of texts.
#pragma once

#include "sdk/social/SocialTypes.h"

#include <atomic>

namespace zuviru::social {

/// Each copies the key's value to `out` and answers true; when the key is absent, `out` is left alone.
bool parseItem(const StringMap& map, const std::string& key, std::string& out);
bool parseItem(const StringMap& map, const std::string& key, int& out);

class SocialResult {
public:
    virtual ~SocialResult() = default;

    /// Reads what is there, and says whether nothing that is required was missing.
    virtual bool parse(const StringMap& map);

    [[nodiscard]] SocialRetCode getRetCode() const { return mRetCode; }
    void setRetCode(SocialRetCode code) { mRetCode = code; }
    [[nodiscard]] std::string getReason() const { return mReason; }
    void setReason(std::string reason) { mReason = std::move(reason); }

private:
    SocialRetCode mRetCode{};
    std::string mReason;
};

class SocialLoginResult : public SocialResult {
public:
    bool parse(const StringMap& map) override;

    [[nodiscard]] int getLoginType() const { return mLoginType; }

private:
    int mLoginType = 0;
};

class SocialUserInfo : public SocialResult {
public:
    static constexpr int kLoggedIn = 2;

    bool parse(const StringMap& map) override;

    [[nodiscard]] std::string getAccessToken() const { return mAccessToken; }
    [[nodiscard]] std::string getAccountId() const { return mAccountId; }
    [[nodiscard]] std::string getUserName() const { return mUserName; }
    [[nodiscard]] int getSex() const { return mSex; }

    /// The country.
    [[nodiscard]] std::string getCounty() const { return mCountry; }
    [[nodiscard]] std::string getProvince() const { return mProvince; }
    [[nodiscard]] std::string getCity() const { return mCity; }
    [[nodiscard]] std::string getHeadImgUrl() const { return mHeadImgUrl; }
    [[nodiscard]] int getLoginStatus() const { return mLoginStatus; }
    void setLoginStatus(int status) { mLoginStatus = status; }

    /// Any entry of the map that was read.
    [[nodiscard]] std::string getValue(const std::string& key) const { return valueOrEmpty(mValues, key); }

private:
    std::string mAccessToken;
    std::string mAccountId;
    std::string mUserName;
    std::string mCountry;
    std::string mProvince;
    std::string mCity;
    std::string mHeadImgUrl;
    int mSex = 0;
    std::atomic<int> mLoginStatus = 0; ///< Java threads change it while the game holds the object.
    StringMap mValues;
};

} // namespace zuviru::social
