#include "sdk/core/channel/MMChnlManager.h"

#include "sdk/core/FileUtils.h"
#include "sdk/core/Json.h"
#include "sdk/core/MainThread.h"
#include "sdk/core/NeverDestroyed.h"

namespace zuviru {
namespace {

void post(const MMChnlManager::Listener& listener, MMChnl* channel) {
    runOnMainThread([listener, channel] { listener(channel); });
}

} // namespace

MMChnlManager* MMChnlManager::getInstance() {
    static NeverDestroyed<MMChnlManager> instance;
    return instance.get();
}

MMChnlManager::MMChnlManager() : mNet([this] { notifyListeners(); }) {}

MMChnl* MMChnlManager::getMMChnl() {
    loadOnce();
    return mNet.hasData() ? &mNet : &mLocal;
}

MMChnlNet* MMChnlManager::getMMChnlNet() {
    loadOnce();
    return &mNet;
}

void MMChnlManager::addMMChnlChangedListener(Listener listener) {
    loadOnce();
    mListeners.with([&](std::vector<Listener>& listeners) { listeners.push_back(listener); });
    for (MMChnl* channel : {&mLocal, static_cast<MMChnl*>(&mNet)}) {
        if (channel->hasData()) {
            post(listener, channel);
        }
    }
}

std::string MMChnlManager::getSid() {
    const MMChnl* channel = getMMChnl();
    return mSid.with([channel](Sid& sid) {
        if (!sid.replaced && sid.text.empty()) {
            sid.text = channel->getText("sid");
        }
        return sid.text;
    });
}

void MMChnlManager::setSid(const char* sid) {
    if (sid) {
        mSid.set({.text = sid, .replaced = true});
    }
}

void MMChnlManager::loadOnce() {
    std::call_once(mLoaded, [this] {
        mLocal.assign(xmlToMap(FileUtils::getInstance()->getStringFromFile("MMChnl.xml")));
        mNet.loadCached();
    });
}

void MMChnlManager::notifyListeners() {
    for (const Listener& listener : mListeners.get()) {
        post(listener, &mNet);
    }
}

} // namespace zuviru
