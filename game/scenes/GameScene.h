#pragma once

#include "engine/graphics/Label.h"
#include "game/pages/FailPage.h"
#include "game/pieces/BaseManage.h"
#include "game/pieces/BoxNode.h"

/// The scene in which every mode but the button-driven well is played. It shows the background and the head-up display
/// of `GameData::gameMode`, polls that mode's manager, and lays the pages over the game when it pauses or ends.
class GameScene : public engine::Layer {
public:
    static engine::Scene* createScene();
    static GameScene* create() { return engine::make<GameScene>(); }
    /// The one in the running scene; null when that is another screen.
    [[nodiscard]] static GameScene* current();

    bool init();

    /// Null when the mode has none, and the scene is on its way back to the menu.
    [[nodiscard]] BaseManage* manager() const { return child<BaseManage>(kz::kManagerName); }

    /// Play goes on after a page.
    void start();
    /// A new game of the same mode. A caller that comes from a finished game also starts the poll again.
    void restart();
    /// Play goes on after a revive.
    void resurrection();

    /// Keeps the score if it is the mode's best, and uploads it if it beats the player's row on the leaderboard.
    void recordStartHighScore();
    /// The mode's best score; -1 in a mode for which the scene keeps none.
    [[nodiscard]] static int getHighScore();
    /// The share of players, in percent, that the score beats on the fill-up list.
    [[nodiscard]] int getPersent() const;
    /// Reports a choice on the fail page: 1 is the revive for diamonds, 2 the one for a video.
    static void faildUMCount(int choice);

    void pausePage();
    /// Offers a revive for twenty seconds.
    void faildPage();
    /// Gives the revive up.
    void toSettle();
    /// Ends a lost game.
    void settlePage();
    /// Ends a level of the level map.
    void winPage();
    /// The alternative fail page.
    void hokFaildPage();
    /// Sums up a game of the fill-up mode.
    void jiesuanPage();
    /// Records the score and, if that has moved the player on the leaderboard, shows how. Says whether it did.
    bool rankUp();
    /// Shows the player's row and the neighbour's at `position`, with the number of places won or lost.
    void rankUpUI(int position, int list, int change, bool up);

    void scoreChange(int from, int to);
    void diamondChange(int from, int to);

    // What the display shows, or is about to.
    [[nodiscard]] int getgScore() const { return gScore; }
    void setgScore(int score) { gScore = score; }
    [[nodiscard]] int getgLevel() const { return gLevel; }
    void setgLevel(int level) { gLevel = level; }
    [[nodiscard]] int getgTarget() const { return gTarget; }
    void setgTarget(int target) { gTarget = target; }
    [[nodiscard]] int getgTime() const { return gTime; }
    void setgTime(int seconds) { gTime = seconds; }
    [[nodiscard]] int getgStep() const { return gStep; }
    void setgStep(int step) { gStep = step; }
    [[nodiscard]] int getgDiamond() const { return gDiamond; }
    void setgDiamond(int diamonds) { gDiamond = diamonds; }

private:
    static constexpr const char* kCountdownKey = "leftTimeUpdate";

    // The game.
    void startGame();
    /// Null, and the menu follows, when the mode has no manager.
    BaseManage* addManager(int z);
    void startPolling();
    void startPollingIn(float seconds);
    void dateUpdate();
    void endGame(_GAME_STATE outcome);
    void onPauseButton();
    void onKeyReleased(engine::Key key);

    // The head-up display.
    void addBackground();
    void addDisplays();
    engine::TextNode* addDisplay(const char* placeholder, const char* name, const char* digits, engine::Vec2 offset);
    void addRotateButton();
    void showScore(int score);
    void followScore(int score);
    void followNumbers(const BaseManage& game);
    void diamondUpdate();
    void resetDisplays();

    // The coming pieces of the falling blocks.
    void followComingPieces(const BaseManage& game);
    BoxNode* addPreview(int place, _SHAPE_INDEX shape, int z);
    [[nodiscard]] std::vector<BoxNode*> previews() const;

    // The pages.
    void startCountdown();
    void leftTimeUpdate();
    void reviveForDiamonds();
    void reviveForVideo();
    /// A dark page with a full-screen layout, whose "cha" and "Button_fhzy" lead to the menu.
    static engine::Layout* openEndPage(int z, const std::string& file);
    /// Closes the page over a finished game, and begins a new one.
    void playAgain(engine::Node* page);
    void playNextLevel(engine::Node* page);

    engine::Node* mBackNode = nullptr;
    engine::Node* mHud = nullptr;
    engine::Node* mRotate = nullptr;
    // Each is null when the background has no place for it.
    engine::TextNode* mLevelFont = nullptr;
    engine::TextNode* mTargetFont = nullptr;
    engine::TextNode* mScoreFont = nullptr;
    engine::TextNode* mHighFont = nullptr;
    engine::TextNode* mDiamondFont = nullptr;

    int gScore = 0; ///< -1 after a restart, so that the next poll shows any score.
    int gLevel = 0;
    int gTarget = 0;
    int gTime = 0; ///< Seconds left in the fill-up mode.
    int gStep = 0;
    int gDiamond = 0;

    engine::Vec2 mCenter; ///< What the pages place their pictures from.
    engine::Weak<FailPage> mPage;
    engine::Weak<engine::TextNode> mTimeLabel;
    int mLeftTime = 0;
    bool mTimeStop = false; ///< The countdown stands still while a video plays.
};
