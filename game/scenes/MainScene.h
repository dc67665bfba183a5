#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/Button.h"

/// The main menu: a button for each mode, the daily rewards, the settings, the user agreement and the way out.
class MainScene : public engine::Layer {
public:
    /// What the menu can do, by the tags of its buttons. Not every one has a button.
    enum Tag : int {
        kHelp = 5,
        kSoundOff = 6,
        kSoundOn = 7,
        kSignIn = 9,
        kWheel = 12,
        kFreeDiamonds = 13,
        kPrivacyPolicy = 14,
        kAgreement = 15,
        kLeaderboard = 16,
        kActivity = 18,
        kAbout = 20,
        kMoreGames = 21,
        kSettings = 50,
        kStars = 100,
        kHexagon = 101,
        kSquare = 102,
        kFalling = 103,
        kFallingButtons = 104,
        kFillUp = 105,
        kLevels = 106,
    };

    static engine::Scene* createScene();
    static MainScene* create() { return engine::make<MainScene>(); }
    bool init();

    void btCb(Tag tag);

    /// Asks whether to leave the game.
    void ExitLayer();
    /// The same on the phones of a maker that has a game hall to offer.
    static void jinliBack();
    /// Puts the settings made of picture menus in the place of the slide.
    void set();

    /// Shows the ad for entering a mode, if its tutorial is done.
    static void openGameInAd(Tag tag);

    // This edition has no use for these.
    void text(int) {}
    void menuaction(engine::Node*) {}
    void zhuxiao() {}

private:
    void onEnter() override;

    void initTG();
    /// Gives a button of the layout its tag and its action. Null when the layout lacks it.
    engine::Button* bind(std::string_view name, Tag tag);
    void placeModeButtons();
    void addVideoButtons();
    void addMoreGamesButton();
    void checkVideoState();
    static void adSoundUpdate();
    void openDayClick();
    static void openPushAd();

    void startMode(Tag tag);
    void openLevelList();

    void showAgreement(bool accepted);
    /// Whether the player has accepted the agreement. If not, says so and points at the tick.
    [[nodiscard]] bool requireAgreement();

    void initSettings();
    void toggleSlide();
    void switchSound(bool on);
    void showSoundSetting();
    void togglePictureMenus();
    void showPictureMenus();

    void onKeyReleased(engine::Key key);

    engine::Node* mLayout = nullptr;
    engine::Node* _setNode = nullptr; ///< Holds the items of the settings slide.
    bool _setOpen = false;
    bool _setState = false; ///< The settings made of picture menus are open.
    bool _xyValue = false;  ///< The user agreement is accepted.
    bool _canStart = false; ///< Cleared once a mode is starting.
};

/// Tells the SDK that the player is leaving, and closes the app.
void exitGame();
