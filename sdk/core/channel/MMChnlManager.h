#pragma once

#include "sdk/core/Guarded.h"
#include "sdk/core/channel/MMChnlNet.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace zuviru {

/// Keeps the packaged and the fetched channel configuration, both for the life of the process. Safe from any thread.
class MMChnlManager {
public:
    using Listener = std::function<void(MMChnl*)>;

    static MMChnlManager* getInstance();

    /// The fetched configuration when it holds data, else the packaged "MMChnl.xml". Never null.
    [[nodiscard]] MMChnl* getMMChnl();
    [[nodiscard]] MMChnlNet* getMMChnlNet();

    /// The listener is posted to the main thread now for each configuration that holds data, and after every change.
    void addMMChnlChangedListener(Listener listener);

    /// The user's id on the servers: the configuration's "sid", unless another has been set.
    [[nodiscard]] std::string getSid();

    /// Replaces the configuration's "sid" for good, also with an empty one. A null pointer is ignored.
    void setSid(const char* sid);

private:
    template <typename>
    friend class NeverDestroyed;

    MMChnlManager();
    void loadOnce();
    void notifyListeners();

    std::once_flag mLoaded;
    MMChnl mLocal;
    MMChnlNet mNet;
    Guarded<std::vector<Listener>> mListeners;
    struct Sid {
        std::string text;
        bool replaced = false; ///< Set by setSid; the configuration's "sid" is no longer read.
    };
    Guarded<Sid> mSid;
};

} // namespace zuviru
