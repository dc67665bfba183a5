// The icon's pictures, and how they get here.

#include "game/pages/MenuItemAD.h"

#include "engine/Engine.h"
#include "engine/graphics/Video.h"
#include "engine/platform/Downloader.h"
#include "engine/platform/Files.h"
#include "sdk/core/Log.h"
#include "sdk/xyx/XYXManager.h"

using namespace engine;
using zuviru::XYXItem;

namespace {

constexpr const char* kVideoName = "IconAnimation";
constexpr const char* kImageIdentifier = "image";
constexpr float kSecondsPerFrame = 0.15f;

/// The list comes from a server, which must not be able to name a file outside the game's own.
bool isSafeName(std::string_view name) {
    return !name.empty() && !name.starts_with('/') && name.find("..") == std::string_view::npos;
}

} // namespace

MenuItemAD::MenuItemAD() {
    setStoragePath(files::writableFolder() + "ad/");
}

bool MenuItemAD::init(const XYXItem* entry, Size iconSize, const std::string& position) {
    const zuviru::XYXConfig* list = zuviru::XYXManager::getInstance()->getConfig();
    // An empty position skips the check on positions; the list itself must allow showing in either
    // case.
    if (!list || !list->canShow() || (!position.empty() && !list->isAdPosition(position)))
        return false;
    mIconSize = iconSize;
    mSprite = Sprite::create();
    MenuItem::init(mSprite, nullptr, nullptr, [this](MenuItem* sender) { menuItemClick(sender); });
    loadXYXItem(entry);
    return true;
}

void MenuItemAD::setStoragePath(std::string folder) {
    static bool hasBeenEmptied = false;
    // localPathOf joins folder and file name without adding a slash, so the folder has to end in
    // one.
    if (!folder.ends_with('/'))
        folder += '/';
    // The flag is shared by all icons, so only the first call of a run empties the folder, and
    // later icons can use what earlier ones downloaded. Removing has to come before creating.
    if (!std::exchange(hasBeenEmptied, true))
        files::removeFolder(folder);
    files::createFolder(folder);
    mStoragePath = std::move(folder);
}

// Wraps a callback so that it runs only while this icon still has the entry it had at wrapping.
// The count is copied now and compared at the call: a download begun under load 3 does nothing
// once loadXYXItem has raised the count to 4.
template <typename Function>
auto MenuItemAD::forThisEntry(Function callback) {
    return guarded(this, [this, load = mLoadCount, callback](auto&&... arguments) {
        if (load == mLoadCount)
            callback(arguments...);
    });
}

void MenuItemAD::loadXYXItem(const XYXItem* entry) {
    mEntry = entry;
    mPendingDownloads = 0;
    // The count goes up before the work is posted, so that work carries the new number while late
    // answers for the old entry are dropped and cannot disturb the pending count. A null entry
    // therefore cancels what is under way and loads nothing.
    ++mLoadCount;
    // Loading is left to the scheduler, which gives whoever created the icon time to set onEvent
    // before the first report.
    if (entry)
        scheduler().post(forThisEntry([this] { loadEntry(); }));
}

void MenuItemAD::loadEntry() {
    resetIcon();
    // loadIcon runs with two ways of locating a file. This pass starts downloads and gets an empty
    // path for whatever has yet to arrive; the pass in onDownloaded works out the local paths and
    // downloads nothing.
    loadIcon(std::bind_front(&MenuItemAD::existOrDownload, this));
    mImagePath = existOrDownload(mEntry->getImage(), kImageIdentifier);
    // Until its files are here the icon stays hidden, and onDownloaded shows it after the last
    // one.
    if (mPendingDownloads == 0)
        show();
    else
        hide();
}

void MenuItemAD::loadIcon(const Locate& locate) {
    const XYXItem::Type type = mEntry->getType();
    if (type == XYXItem::kAtlas)
        return;
    const std::string icon = locate(mEntry->getIcon(), type == XYXItem::kVideo ? "video" : "icon");
    // The frame list is located before the icon's path is tested, so that both downloads start in
    // the same pass. Returning earlier would leave the list unrequested.
    const std::string frameList = type == XYXItem::kFrameAnimation ? locate(mEntry->getPlist(), "plist") : "";
    if (icon.empty())
        return;
    if (type == XYXItem::kPicture)
        loadIconFile(icon);
    else if (type == XYXItem::kVideo)
        loadVideoIcon(icon);
    else if (!frameList.empty())
        loadPlistIcon(icon, frameList);
}

std::string MenuItemAD::extractName(const std::string& text) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole text comes back:
    // "a/b.png" and "b.png" both give "b.png".
    return text.substr(text.rfind('/') + 1);
}

bool MenuItemAD::isNetUrl(const std::string& text) {
    return text.starts_with("http://") || text.starts_with("https://");
}

// A plain name is used as it stands, and a net address is reduced to its last part inside the
// storage folder. A name that isSafeName turns down gives an empty path, which the callers treat
// as no file.
std::string MenuItemAD::localPathOf(const std::string& address) const {
    if (!isNetUrl(address))
        return isSafeName(address) ? address : "";
    const std::string name = extractName(address);
    return isSafeName(name) ? mStoragePath + name : "";
}

// Returns a path only if it can be used now. An empty result means that the name was refused or
// that a download has begun.
std::string MenuItemAD::existOrDownload(const std::string& address, const std::string& identifier) {
    std::string path = localPathOf(address);
    if (path.empty() || !isNetUrl(address) || files::exists(path))
        return path;
    // Counted before the download starts, so that an answer arriving at once already finds itself
    // in the count.
    ++mPendingDownloads;
    download(address, forThisEntry([this, path, identifier](const std::optional<std::string>& body) {
                 if (body)
                     onDownloaded(path, identifier, *body);
             }));
    return {};
}

void MenuItemAD::onDownloaded(const std::string& path, const std::string& identifier, const std::string& bytes) {
    files::write(path, bytes);
    // Only the image's path is kept, since loadIcon works out the other paths again from the
    // entry.
    if (identifier == kImageIdentifier)
        mImagePath = path;
    // With two files awaited, the first brings the count to 1 and stops here; the second brings it
    // to 0, so the icon is loaded once.
    if (--mPendingDownloads > 0)
        return;
    scheduler().post(forThisEntry([this] {
        loadIcon([this](const std::string& address, const std::string&) { return localPathOf(address); });
        show();
    }));
}

void MenuItemAD::resetIcon() {
    mSprite->stopAllActions();
    // Undoes loadVideoIcon, which makes the sprite transparent.
    mSprite->setOpacity(kOpaque);
    showFrame({});
    removeChild(kVideoName);
    // scaleToSize leaves the scale alone for a picture that already has the right size, so the
    // scale of the last picture must be cleared here.
    setScale(1);
}

void MenuItemAD::showFrame(SpriteFrame frame) {
    mSprite->setFrame(std::move(frame));
    setSize(mSprite->size());
}

void MenuItemAD::loadIconFile(const std::string& picture) {
    if (const Ref<Texture> texture = loadTexture(picture))
        showFrame(SpriteFrame::of(texture));
    scaleToSize(mIconSize);
    zuviru::logPrint("loadIconFile end!");
}

void MenuItemAD::loadPlistIcon(const std::string& picture, const std::string& frameList) {
    if (!frameList.empty()) {
        std::vector<SpriteFrame> frames;
        for (const std::string& name : registerSpriteFrames(frameList, picture))
            frames.push_back(*findSpriteFrame(name));
        // front() below needs at least one frame.
        if (frames.empty())
            return;
        // The first frame is set by hand because it gives the item its size, which scaleToSize
        // needs before the animation has begun.
        showFrame(frames.front());
        mSprite->stopAllActions();
        mSprite->run(forever(flipThrough(std::move(frames), kSecondsPerFrame)));
    }
    scaleToSize(mIconSize);
    zuviru::logPrint("loadPlistIcon end!");
}

void MenuItemAD::loadVideoIcon(const std::string& video) {
    auto* player = child<Video>(kVideoName);
    // A player that is already there is used again, so the icon holds one at most.
    if (!player)
        player = add(Video::create(), {.at = mIconSize.center(), .name = kVideoName});
    player->setSize(mIconSize);
    player->play(video, true);
    // This frame has no texture but the icon's size, so the item still measures mIconSize while
    // only the video is seen.
    showFrame({nullptr, {{}, mIconSize}});
    mSprite->setOpacity(0);
}

void MenuItemAD::scaleToSize(Size size) {
    // Width and height are scaled apart: a picture of 200 by 50 in an icon of 100 by 100 gets 0.5
    // and 2, and so fills it without keeping its shape. Empty sizes are passed over, which also
    // avoids dividing by zero.
    if (const Size own = mSprite->size(); !size.empty() && !own.empty() && own != size)
        setScale(size.width / own.width, size.height / own.height);
}

void MenuItemAD::setPartsVisible(bool visible) {
    for (const Ref<Node>& part : children())
        part->setVisible(visible);
}

void MenuItemAD::show() {
    setPartsVisible(true);
    // The report goes through the scheduler, so onEvent is not called in the middle of loading or
    // of a change of visibility.
    scheduleOnce("xyxItemOnPresent", 0, [this](float) { report(MenuItemAdEvent::Shown); });
}

void MenuItemAD::hide() {
    setPartsVisible(false);
}

void MenuItemAD::setVisible(bool visible) {
    MenuItem::setVisible(visible);
    // Turning visible counts as another showing and is reported as one.
    if (visible)
        show();
    else
        hide();
}

void MenuItemAD::report(MenuItemAdEvent event) const {
    if (onEvent)
        onEvent(event);
}
