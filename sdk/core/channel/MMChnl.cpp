#include "sdk/core/channel/MMChnl.h"

namespace zuviru {

std::optional<std::string> MMChnl::getValue(const std::string& key) const {
    return mContents.with([&](const Contents& contents) {
        const auto entry = contents.values.find(key);
        return entry == contents.values.end() ? std::nullopt : std::optional(entry->second);
    });
}

StringMap MMChnl::getValues() const {
    return mContents.get().values;
}

bool MMChnl::hasData() const {
    return mContents.with([](const Contents& contents) { return !contents.values.empty(); });
}

bool MMChnl::isUserRevealData() const {
    return mContents.with([](const Contents& contents) { return contents.fromFallback; });
}

void MMChnl::assign(StringMap values, bool fromFallback) {
    mContents.set({std::move(values), fromFallback});
}

} // namespace zuviru
