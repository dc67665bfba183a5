#pragma once

#include "sdk/core/Text.h"

#include <string>

namespace zuviru::share {

// What the values mean is the Java side's business.
enum class SharePlatform {};
enum class ShareType {};

/// One share or invitation: a map of texts, which reaches Java whole.
class ShareInfo {
public:
    void platForm(SharePlatform platform) { mParams["platform"] = intToString(static_cast<int>(platform)); }
    void shareType(ShareType type) { mParams["shareType"] = intToString(static_cast<int>(type)); }
    void shareTo(std::string value) { mParams["shareTo"] = std::move(value); }
    void title(std::string value) { mParams["title"] = std::move(value); }
    void site(std::string value) { mParams["site"] = std::move(value); }
    void siteUrl(std::string value) { mParams["siteUrl"] = std::move(value); }
    void text(std::string value) { mParams["text"] = std::move(value); }
    void imagePath(std::string value) { mParams["imagePath"] = std::move(value); }
    void imageUrl(std::string value) { mParams["imageUrl"] = std::move(value); }
    void thumbImage(std::string value) { mParams["thumbImage"] = std::move(value); }
    void url(std::string value) { mParams["url"] = std::move(value); }
    void action(std::string value) { mParams["action"] = std::move(value); }
    void messageExt(std::string value) { mParams["messageExt"] = std::move(value); }
    void tagName(std::string value) { mParams["tagName"] = std::move(value); }

    // A named getter adds its key, with an empty value, when it is absent.

    SharePlatform getSharePlatform() { return SharePlatform{stringToValue<int>(mParams["platform"])}; }
    ShareType getShareType() { return ShareType{stringToValue<int>(mParams["shareType"])}; }
    std::string getShareTo() { return mParams["shareTo"]; }
    std::string getTitle() { return mParams["title"]; }
    std::string getSite() { return mParams["site"]; }
    std::string getSiteUrl() { return mParams["siteUrl"]; }
    std::string getText() { return mParams["text"]; }
    std::string getImagePath() { return mParams["imagePath"]; }
    std::string getImageUrl() { return mParams["imageUrl"]; }
    std::string getThumbImage() { return mParams["thumbImage"]; }
    std::string getUrl() { return mParams["url"]; }
    std::string getAction() { return mParams["action"]; }
    std::string getMessageExt() { return mParams["messageExt"]; }
    std::string getTagName() { return mParams["tagName"]; }

    /// Adds the pair only when the key is absent.
    void setValue(const std::string& key, const std::string& value) { mParams.emplace(key, value); }

    [[nodiscard]] std::string getValue(const std::string& key) const { return valueOrEmpty(mParams, key); }
    [[nodiscard]] StringMap getParams() const { return mParams; }

private:
    StringMap mParams{{"shareTo", "1"}, {"platform", "1"}, {"shareType", "0"}};
};

} // namespace zuviru::share
