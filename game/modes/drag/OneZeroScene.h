#pragma once

#include "game/modes/drag/OneZeroManager.h"

/// The screen of Three at a Time: the score and the best score over an `OneZeroManager`, and its pause and fail pages.
/// The pieces take their size from `GameData::gameMode`, which has to be the square board's.
class OneZeroScene : public engine::Layer {
public:
    static engine::Scene* createScene();
    static OneZeroScene* create() { return engine::make<OneZeroScene>(); }
    bool init();

    void pausePage();
    void faildPage();

    void start() { mManager->start(); }
    void restart();
    void resurrection();
    /// Keeps the game's score if it is the best so far.
    void recordScore();

    // The numbers on show.
    [[nodiscard]] int getScore() const { return _score; }
    void setScore(int score) { _score = score; }
    [[nodiscard]] int getHighScore() const { return _highScore; }
    void setHighScore(int score) { _highScore = score; }

private:
    /// False when the layout lacks a part of the score bar.
    bool initLayer();
    void startGame();
    void startPolling();
    void update(float seconds) override;
    void showHighScore();
    void scoreChange(int from, int to) { countUp(_scoreLabel, from, to); }
    void endGame();
    void onKeyReleased(engine::Key key);

    OneZeroManager* mManager = nullptr;
    engine::Node* _topNode = nullptr;
    engine::TextNode* _scoreLabel = nullptr;
    engine::TextNode* _highScoreLabel = nullptr;
    int _score = 0;
    int _highScore = 0;
};
