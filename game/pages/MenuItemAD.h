#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/widgets/Menu.h"

#include <functional>
#include <string>

namespace zuviru {
class XYXItem;
}

enum class MenuItemAdEvent { Shown = 0, Tapped = 1 };

/// The icon of one promoted app: a picture, a frame animation or a looping video. It downloads what it lacks, and a
/// tap does what its entry says.
class MenuItemAD : public engine::MenuItem {
public:
    /// Null when the day's shows are used up, or when the list in force does not know a `position` that is not empty.
    static MenuItemAD* create(const zuviru::XYXItem* entry, engine::Size iconSize, const std::string& position) {
        return engine::make<MenuItemAD>(entry, iconSize, position);
    }
    MenuItemAD();
    bool init(const zuviru::XYXItem* entry, engine::Size iconSize, const std::string& position);

    /// Where downloads go. The first call in a process empties the folder.
    void setStoragePath(std::string folder);

    /// Shows another entry from the next frame on. The entry belongs to its list, which outlives the icon.
    void loadXYXItem(const zuviru::XYXItem* entry);
    [[nodiscard]] const zuviru::XYXItem* entry() const { return mEntry; }

    void loadIconFile(const std::string& picture);
    void loadPlistIcon(const std::string& picture, const std::string& frameList);
    void loadVideoIcon(const std::string& video);
    /// Sets the picture of the pop-up.
    void loadImageFile(std::string picture) { mImagePath = std::move(picture); }
    void resetIcon();
    void scaleToSize(engine::Size size);
    void setFrameEnabled(bool enabled) { mFrameEnabled = enabled; }

    /// Reports `Shown` in the next frame.
    void show();
    void hide();
    void setVisible(bool visible) override;
    void selected() override;
    void unselected() override;

    void menuItemClick(engine::MenuItem* sender);
    // What a tap can do. Each says whether it did.
    bool openImage();
    bool openUrl();
    bool openMiniProgram();
    bool openMarket();
    bool openDownload();

    /// The local file of an address. Empty when it is not here yet, and a download of it has been started, or when
    /// its name is not one that a list may give.
    std::string existOrDownload(const std::string& address, const std::string& identifier);
    /// What follows the last "/".
    [[nodiscard]] static std::string extractName(const std::string& text);
    [[nodiscard]] static bool isNetUrl(const std::string& text);

    std::function<void(MenuItemAdEvent)> onEvent;

private:
    /// Gives the local file of one of the entry's addresses, or the empty text.
    using Locate = std::function<std::string(const std::string& address, const std::string& identifier)>;

    void loadEntry();
    void loadIcon(const Locate& locate);
    [[nodiscard]] std::string localPathOf(const std::string& address) const;
    void onDownloaded(const std::string& path, const std::string& identifier, const std::string& bytes);
    /// Wraps a callback, so that it does nothing once the icon is gone or has been given an entry anew.
    template <typename Function>
    auto forThisEntry(Function callback);

    void showFrame(engine::SpriteFrame frame);
    void setPartsVisible(bool visible);
    void report(MenuItemAdEvent event) const;
    /// Gives the entry's link to `open`, unless there is none.
    bool withLink(const std::function<bool(const std::string&)>& open) const;

    const zuviru::XYXItem* mEntry = nullptr;
    engine::Sprite* mSprite = nullptr;
    std::string mStoragePath;
    std::string mImagePath;
    engine::Size mIconSize;
    int mPendingDownloads = 0;
    int mLoadCount = 0;
    bool mFrameEnabled = false;
    /// The scale to go back to after a tap.
    float mZoomScale = 1;
};
