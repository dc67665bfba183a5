// Turning a configuration into working strategies. The platform is asked about its sources first, outside the lock,
// and then everything is swapped in one step.

#include "sdk/ad/ADLock.h"
#include "sdk/ad/ADText.h"
#include "sdk/ad/manager/ADManagerImpl.h"
#include "sdk/ad/strategy/ADData.h"
#include "sdk/ad/strategy/ADStrategyCache.h"
#include "sdk/ad/strategy/BannerStrategyCache.h"
#include "sdk/core/CoreManager.h"
#include "sdk/core/FileUtils.h"
#include "sdk/core/Log.h"
#include "sdk/core/Preferences.h"
#include "sdk/core/channel/MMChnlManager.h"
#include "sdk/tj/QXTJ.h"

#include <utility>

namespace zuviru::ad {
namespace {

/// The strategy's placements that are available. Its rates lose the weights of the others.
Placements bindStrategy(ADStrategy& strategy, const ByName<Placement>& available) {
    logPrintTag(kLogTag, "loadAdConfig  strategyName = %s  size = %zu ", strategy.name.c_str(), strategy.sids.size());
    Placements placements;
    std::vector<int> rates;
    for (std::size_t index = 0; index < strategy.sids.size(); ++index) {
        if (const auto placement = findByName(available, strategy.sids[index])) {
            placement->strategyName = strategy.name;
            placements.push_back(placement);
            if (index < strategy.rates.size()) {
                rates.push_back(strategy.rates[index]);
            }
        }
    }
    strategy.rates = std::move(rates);
    logPrintTag(kLogTag, "loadAdConfig  strategyName = %s  ，  fixed   size = %zu ", strategy.name.c_str(),
                placements.size());
    return placements;
}

void startNewDayIfDue(const ADConfig& config) {
    if (StrategyCounters::areOutOfDate()) {
        for (const auto& [name, strategy] : config.strategies) {
            for (const std::string& sid : strategy->sids) {
                StrategyCounters(name).resetDay(sid);
            }
        }
    }
    StrategyCounters::markUpToDate();
}

void announceUser(const ADConfig& config) {
    MMChnlManager::getInstance()->setSid(config.sid.c_str());
    QXTJ::getInstance()->setUserLabel(config.userLabel);
    QXTJ::getInstance()->setNewUser(config.isNewUser != 0);
}

} // namespace

void ADManagerImpl::initConfig() {
    readLocalConfigs();
    const auto [saved, packaged, debug] =
        locked([this] { return std::tuple(m_adConfigSaved, m_adConfigDefault, m_debug == 1); });
    if (debug) {
        loadAdConfig(packaged);
        logPrintTag(kLogTag, "ADConfig Use Local Default, Debug = 1");
    } else if (saved) {
        logPrintTag(kLogTag, "ADConfig Use Local Saved");
        loadAdConfig(saved);
    } else if (packaged) {
        loadAdConfig(packaged);
        logPrintTag(kLogTag, "ADConfig Use Local Default");
    }
    MMChnlManager::getInstance()->addMMChnlChangedListener([this](MMChnl* channel) { onMMChnlChanged(channel); });
}

void ADManagerImpl::readLocalConfigs() {
    const std::string savedText = Preferences::getInstance()->getValue<std::string>(kSavedConfigKey, "");
    const auto saved = ADConfig::create(savedText, false, false);
    const auto packaged = ADConfig::create(FileUtils::getInstance()->getDataFromFile("ConfigAD.json"), false, false);
    const ADLock lock;
    if (!m_adConfigSaved && !m_adConfigDefault && !m_adConfigNet) {
        m_adConfigSaved = saved;
    }
    if (!m_adConfigDefault && packaged) {
        m_adConfigDefault = packaged;
        m_debug = packaged->debug;
    }
}

void ADManagerImpl::checkInitConfig(bool discardShown) {
    applyConfig(locked([this] { return m_adConfigNet; }), discardShown ? ShownAds::Discard : ShownAds::Keep);
}

void ADManagerImpl::loadAdConfig(const std::shared_ptr<ADConfig>& config) {
    applyConfig(config, ShownAds::Discard);
}

void ADManagerImpl::applyConfig(const std::shared_ptr<ADConfig>& config, ShownAds shownAds) {
    if (!chooseConfig(config)) {
        return;
    }
    announceUser(*config);
    readFirstLaunchTime();
    const ByName<Placement> available = registerSources(*config);

    const ADLock lock;
    if (m_adConfigChosen != config) {
        return; // A later one overtook it.
    }
    if (shownAds == ShownAds::Keep) {
        keepShownCaches();
    }
    m_adConfigCurrent = config;
    ADData::getInstance()->setLimit(config->limit);
    bindPlacements(available);
    startNewDayIfDue(*config);
    sortWaterfallPlacements();
    initADStrategyCache();
    onConfigLoaded();
    if (CoreManager::getJavaVariant() == 0) {
        loadAllAD();
    }
}

/// False when there is nothing to apply.
bool ADManagerImpl::chooseConfig(const std::shared_ptr<ADConfig>& config) {
    logPrintTag(kLogTag, "loadAdConfig    ------------------------------- ");
    if (!config) {
        logPrintTag(kLogTag, "AdConfig empty");
        return false;
    }
    const ADLock lock;
    if (m_adConfigChosen) {
        if (m_adConfigChosen->isConfigEqual(config)) {
            return false;
        }
        logPrintTag(kLogTag, "loadAdConfig  m_adConfigCurrent    md5 = %s", m_adConfigChosen->md5.c_str());
    }
    logPrintTag(kLogTag, "loadAdConfig   adConfig   md5 = %s", config->md5.c_str());
    m_adConfigChosen = config;
    return true;
}

/// The placements of the sources that the platform takes, by sid. Of two with one sid, the first counts.
ByName<Placement> ADManagerImpl::registerSources(const ADConfig& config) {
    ByName<Placement> available;
    for (const auto& [name, source] : config.sources) {
        if (loadAdSourceOnPlatform(source.get())) {
            for (const auto& placement : source->placements) {
                available.emplace(placement->sid, placement);
            }
        }
    }
    return available;
}

void ADManagerImpl::keepShownCaches() {
    for (const auto& [name, strategyCache] : m_strategyCaches) {
        if (CachePtr shown = strategyCache->getOpenStatusCache()) {
            m_keptCaches.push_back(std::move(shown));
        }
    }
}

void ADManagerImpl::bindPlacements(const ByName<Placement>& available) {
    m_strategyPlacements.clear();
    for (const auto& [name, strategy] : m_adConfigCurrent->strategies) {
        if (Placements placements = bindStrategy(*strategy, available); !placements.empty()) {
            m_strategyPlacements.emplace(name, std::move(placements));
        }
    }
}

void ADManagerImpl::sortWaterfallPlacements() {
    for (auto& [name, placements] : m_strategyPlacements) {
        if (contains(name, "waterfall")) {
            sortByEcpm(placements);
        }
    }
}

void ADManagerImpl::initADStrategyCache() {
    m_strategyCaches.clear();
    for (const auto& [name, placements] : m_strategyPlacements) {
        std::shared_ptr<StrategyCache>& strategyCache = m_strategyCaches[name];
        if (namesBanner(name)) {
            strategyCache = std::make_shared<BannerStrategyCache>();
        } else {
            strategyCache = std::make_shared<ADStrategyCache>();
        }
        strategyCache->setPlacements(placements, m_adConfigCurrent->strategies.at(name));
    }
}

} // namespace zuviru::ad
