// The main menu's settings: the slide behind the gear, and its twin made of picture menus.

#include "game/scenes/MainScene.h"

#include "game/pages/PageParts.h"
#include "game/pages/PayScene.h"
#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

// One button of the slide. It rests at the origin of its node and stands `height` above it when
// the slide is open; the two times are those of the move out and the move back.
struct SlideItem {
    const char* name;
    MainScene::Tag tag;
    float height;
    float secondsOut;
    float secondsBack;
};

// Both sound buttons go to height 150, because showSoundSetting shows just one of them at a time.
constexpr SlideItem kSlideItems[] = {{"Button_help", MainScene::kHelp, 75, 0.1f, 0.7f},
                                     {"Button_sound1", MainScene::kSoundOff, 150, 0.2f, 0.8f},
                                     {"Button_sound2", MainScene::kSoundOn, 150, 0.2f, 0.9f}};
constexpr float kSlideFade = 0.1f;

constexpr Vec2 kGearClosed{69, 76};
constexpr Vec2 kGearOpen{59, 66};

/// Where an item of the picture menus stands.
struct Spot {
    Vec2 position;
    float scale = 1;
};

// The menu item that the callback receives is dropped, so callers can pass an action without
// parameters.
Menu* pictureMenu(const std::string& picture, Spot spot, bool shrinks, std::function<void()> action) {
    const auto onPress = [action = std::move(action)](MenuItem*) { action(); };
    Menu* menu = kzMenu::createWithImage2("animation/Mainpage/" + picture, onPress, shrinks);
    menu->setPosition(spot.position);
    menu->setScale(spot.scale);
    return menu;
}

} // namespace

// Needs mLayout. The items are gathered at the origin, which is their closed place and matches
// _setOpen being false at the start.
void MainScene::initSettings() {
    bind("Button_set", kSettings);
    _setNode = mLayout->child("node");
    for (const SlideItem& item : kSlideItems) {
        if (Button* button = bind(item.name, item.tag))
            button->setPosition({});
    }
    showSoundSetting();
}

void MainScene::toggleSlide() {
    _setOpen = !_setOpen;
    for (const SlideItem& item : kSlideItems) {
        Node* button = _setNode->childByTag(item.tag);
        // A second tap may come while the items still move; without this the old move and fade
        // would run against the new ones.
        button->stopAllActions();
        // The help button rises to 75 in 0.1 seconds but takes 0.7 to return. The fade lasts 0.1
        // seconds either way, so on closing an item is out of sight long before it is home.
        button->run(_setOpen ? together(fadeIn(kSlideFade), moveTo(item.secondsOut, {0, item.height}))
                             : together(fadeOut(kSlideFade), moveTo(item.secondsBack, {})));
    }
}

void MainScene::switchSound(bool on) {
    kzMusic::stopBackgroundMusic();
    // Changed between stopping and starting the music, so that the start already runs under the
    // new setting, which is then shown and saved.
    gameData().soundOn = on;
    kzMusic::playBackgroundMusic(kzMusic::kMenuMusic);
    showSoundSetting();
    gameData().dataSave();
}

// Each button offers the opposite of the present state. With the sound on, the layout shows
// Button_sound1, tagged kSoundOff, and open picture menus show "sound2", whose action is
// switchSound(false).
void MainScene::showSoundSetting() {
    const bool on = gameData().soundOn;
    pages::setShown(mLayout, "Button_sound1", on);
    pages::setShown(mLayout, "Button_sound2", !on);
    // The picture menus number theirs the other way round.
    pages::setShown(this, "sound1", _setState && !on);
    pages::setShown(this, "sound2", _setState && on);
}

void MainScene::set() {
    // The items would lie behind the layout's sky, and the two gears on each other.
    mLayout->setZOrder(0);
    pages::setShown(mLayout, "Button_set", false);
    pages::setShown(mLayout, "node", false);

    // The about item needs room, so with this switch on the help and sound items move and shrink.
    const bool hasAbout = kzTTFLabel::isSwitchedOn("EGAME");
    const Spot helpSpot = hasAbout ? Spot{{92, 32}, 0.9f} : Spot{{77, 145}};
    const Spot soundSpot = hasAbout ? Spot{{50, 94}, 0.85f} : Spot{{89, 148}};
    add(pictureMenu("set.png", {kGearClosed}, true, [this] { togglePictureMenus(); }), {.z = 2, .name = "set"})
        ->setAnchor({});
    add(pictureMenu("anniu_help.png", helpSpot, false, [] { payScene().help(); }), {.z = 1, .name = "help"})
        ->setAnchor({});
    // The two share one spot, since showSoundSetting never shows both. Number 1 turns the sound
    // on, number 2 turns it off.
    for (const int number : {1, 2}) {
        const std::string picture = kzTTFLabel::getNameByIntL("anniu_sound%d.png", number);
        add(pictureMenu(picture, soundSpot, false, [this, number] { switchSound(number == 1); }),
            {.z = 1, .name = kzTTFLabel::getNameByInt("sound%d", number)});
    }
    if (hasAbout) {
        add(pictureMenu("anniu_about.png", {{75, 77}, 0.9f}, true, [] { payScene().aboutus(); }),
            {.z = 1, .name = "aboutus"})
            ->setAnchor({});
    }
    // Starts closed. The call that follows hides the items just added and looks up "set" by name,
    // so it has to come after the gear is added.
    _setState = false;
    showPictureMenus();
}

void MainScene::togglePictureMenus() {
    kzMusic::playTap();
    _setState = !_setState;
    showPictureMenus();
}

void MainScene::showPictureMenus() {
    child("set")->setPosition(_setState ? kGearOpen : kGearClosed);
    pages::setShown(this, "help", _setState);
    pages::setShown(this, "aboutus", _setState);
    showSoundSetting();
}
