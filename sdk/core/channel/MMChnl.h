#pragma once

#include "sdk/core/Guarded.h"
#include "sdk/core/Text.h"

#include <optional>
#include <string>

namespace zuviru {

/// A channel configuration: the switches and addresses that the publisher sets for one store. Safe from any thread.
class MMChnl {
public:
    virtual ~MMChnl() = default;

    /// Nothing when the configuration has no such key.
    [[nodiscard]] std::optional<std::string> getValue(const std::string& key) const;

    /// The value, or the empty text.
    [[nodiscard]] std::string getText(const std::string& key) const { return getValue(key).value_or(""); }

    [[nodiscard]] std::string getHeadline() const { return getText("headline"); }
    [[nodiscard]] std::string getBonus() const { return getText("bonus"); }
    [[nodiscard]] std::string getActivity() const { return getText("activity"); }
    [[nodiscard]] std::string getApiResp() const { return getText("apiResp"); }

    [[nodiscard]] StringMap getValues() const;
    [[nodiscard]] bool hasData() const;

    /// Whether the values are the Java side's fall-back, taken because the server gave none.
    [[nodiscard]] bool isUserRevealData() const;

    /// Replaces every value at once.
    void assign(StringMap values, bool fromFallback = false);

private:
    struct Contents {
        StringMap values;
        bool fromFallback = false;
    };

    Guarded<Contents> mContents;
};

} // namespace zuviru
