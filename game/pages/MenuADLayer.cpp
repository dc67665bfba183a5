/*
 * Lays out a row of icons for different entries of one list and keeps it changing. The icons send
 * their events to onIconEvent, which reports them to the list's show or click address and, after a
 * tap, schedules switchEntry to put another entry in the same icon. Every step picks its entries
 * through entriesOf, so videos and other entries are not mixed.
 */
#include "game/pages/MenuADLayer.h"

#include "engine/scene/Stage.h"
#include "game/data/Random.h"
#include "sdk/xyx/XYXManager.h"

#include <algorithm>
#include <set>

using namespace engine;
using zuviru::XYXConfig;
using zuviru::XYXItem;

namespace {

constexpr int kMostIcons = 4;
constexpr Size kIconSize{100, 100};
constexpr float kIconY = 100;

/// Videos, where the list has any, take the place of its other entries.
const XYXConfig::Items& entriesOf(const XYXConfig& list) {
    return list.videoList.empty() ? list.adList : list.videoList;
}

// The set drops repeats, so the loop ends only if `limit` is at least `count`; init sees to that
// with std::min. As the set is sorted, the icons keep the order of the list.
std::set<int> drawDistinct(int count, int limit) {
    kz::seedRandomWithTime();
    std::set<int> drawn;
    while (std::ssize(drawn) < count)
        drawn.insert(kz::randomBelow(limit));
    return drawn;
}

} // namespace

bool MenuADLayer::init(const XYXConfig* list, const std::string& position) {
    if (!list || !list->loaded || entriesOf(*list).empty())
        return false;
    mList = list;
    mMenu = add(Menu::create(), {.at = Vec2{}, .name = "menu"});

    const int entryCount = static_cast<int>(entriesOf(*list).size());
    const int count = std::min(entryCount, kMostIcons);
    const float spare = visibleSize().width - static_cast<float>(count) * kIconSize.width;
    // The gaps are equal, the two ends included. Four icons on a width of 640 leave 240 for five
    // gaps of 48, so the first icon's middle is at 98. On a screen too narrow the gap is 0.
    const float gap = std::max(spare / static_cast<float>(count + 1), 0.0f);
    float x = gap + kIconSize.width / 2;
    for (const int index : drawDistinct(count, entryCount)) {
        MenuItemAD* icon = MenuItemAD::create(entriesOf(*list)[index].get(), kIconSize, position);
        // Skipped before x moves on, so the next icon takes this place.
        if (!icon)
            continue;
        icon->setFrameEnabled(true);
        icon->onEvent = std::bind_front(&MenuADLayer::onIconEvent, this, icon);
        mMenu->add(icon, {.at = Vec2{x, kIconY}});
        x += gap + kIconSize.width;
    }
    return true;
}

void MenuADLayer::setVisible(bool visible) {
    Layer::setVisible(visible);
    // The icons are told one by one because their own setVisible also handles their parts and
    // reports a new showing.
    for (const Ref<Node>& icon : mMenu->children())
        icon->setVisible(visible);
}

void MenuADLayer::onIconEvent(MenuItemAD* icon, MenuItemAdEvent event) {
    const bool tapped = event == MenuItemAdEvent::Tapped;
    zuviru::XYXManager::getInstance()->exposure(tapped ? mList->getAdClickUrl() : mList->getAdShowUrl(),
                                                icon->entry()->getIcon());
    if (tapped)
        scheduleOnce("switchXYXItem", 0.5f, [this, icon](float) { switchEntry(icon); });
}

void MenuADLayer::switchEntry(MenuItemAD* icon) {
    std::vector<const XYXItem*> candidates;
    for (const auto& entry : entriesOf(*mList)) {
        const auto showsIt = [&](const Ref<Node>& other) {
            return static_cast<const MenuItemAD&>(*other).entry() == entry.get();
        };
        // What the row already shows is left out, the tapped entry included. If that is the whole
        // list, the icon keeps its entry.
        if (std::ranges::none_of(mMenu->children(), showsIt))
            candidates.push_back(entry.get());
    }
    if (candidates.empty())
        return;
    icon->loadXYXItem(candidates[kz::randomBelow(static_cast<int>(candidates.size()))]);
    icon->setFrameEnabled(true);
}
