#pragma once

#include "game/modes/common/BlockEffects.h"
#include "game/modes/common/GiftGauge.h"
#include "game/modes/common/PropDisplay.h"
#include "game/modes/common/RedPacketButton.h"
#include "game/modes/common/RedPacketPage.h"
#include "game/modes/common/TutorialShade.h"
#include "game/modes/drag/AngleNode.h"
#include "game/modes/drag/HexBoard.h"
#include "game/modes/drag/TrayManage.h"

/// Hexagon: pieces are dragged onto a board of 61 cells, full lines in any of its three directions vanish, and the game
/// is lost when no piece fits. Two props, a red packet and a gift help along. `HexBoard` has the rules; this shows
/// them.
class AngleManage : public TrayManage {
public:
    /// The props, by their places beside the board.
    enum class Prop { NewTray = 0, Lightning = 1 };

    static AngleManage* create() { return engine::make<AngleManage>(); }
    AngleManage() : TrayManage(kLevelSteps) {}
    bool init();

    /// Takes up to six blocks off the board, and deals small pieces.
    void Resurrection() override;
    /// Also saves the game, when the tray has been replaced.
    bool Rotate(Deal kind) override;

    [[nodiscard]] const HexBoard& board() const { return mBoard; }
    /// Null for an empty slot.
    [[nodiscard]] AngleNode* trayPiece(int slot) const { return childByTag<AngleNode>(kTrayTag + slot); }

    /// The middle of a cell.
    [[nodiscard]] engine::Vec2 posToposition(Cell cell) const;
    /// The cell under a point, which may lie off the board.
    [[nodiscard]] Cell positionTopos(engine::Vec2 point) const;

    [[nodiscard]] std::vector<Cell> getFillBlack(const TrayPiece* piece, engine::Vec2 position) const override;
    [[nodiscard]] bool BoxJudge(const TrayPiece* piece) const override { return mBoard.fitsAnywhere(typeOf(piece)); }

    /// A block of an opening layout, from a name such as "3_0_7": its cell and its colour. Nothing for any other name.
    [[nodiscard]] static std::optional<std::pair<Cell, int>> analyzeName(const std::string& name);

    /// A gift box, which holds the gift.
    void prefFreeDiamond();

private:
    static constexpr LevelSteps kLevelSteps{.defeatDelay = 0.5f, .countsLossAtOnce = false, .countsWinsToday = true};
    static constexpr int kBlockZ = 3;
    static constexpr const char* kCellPicture = "animation/Start2/angle_back.png";

    [[nodiscard]] static int typeOf(const TrayPiece* piece) { return dynamic_cast<const AngleNode&>(*piece).type(); }

    // AngleManage.cpp: the board, the tray and the save.
    void initData();
    void initChess();
    void addCellGround(Cell cell);
    void firstSet(int layout);
    void startNewRound(Deal kind) override;
    bool takesTouch(engine::Vec2 point) override;
    engine::Node* addPreview(const TrayPiece* piece, const std::vector<Cell>& cells) override;
    [[nodiscard]] engine::Vec2 centreOf(Cell cell) const override { return posToposition(cell); }
    /// Null for a cell that shows none.
    [[nodiscard]] engine::Sprite* blockAt(Cell cell) const;
    engine::Sprite* addBlock(Cell cell);
    void removeBox(Cell cell);
    /// Bursts and removes the block of a cell, if there still is one.
    void burstBox(Cell cell);
    void addParticle(Cell cell, int value, Removal kind);
    void scoreMotion(int points, Cell cell);
    void spriteShow(const std::string& name) override;
    /// Where banners and praise stand.
    [[nodiscard]] engine::Vec2 bannerPlace() const;
    [[nodiscard]] BannerSpot levelBannerSpot() override;
    void dataSave(bool keep) override;

    // AngleManageMoves.cpp: what follows a drop.
    void drop(const TrayPiece* piece, const std::vector<Cell>& cells) override;
    void chessFill(int type, const std::vector<Cell>& cells);
    /// Clears the full lines, and gives the steps that show it.
    [[nodiscard]] engine::Action chessCheck();
    [[nodiscard]] engine::Action eliminateAnimation(const HexBoard::Clearing& clearing);
    void praise(int lines);
    [[nodiscard]] std::vector<Cell> getLevelUpBox() const;
    void LevelUpEliminate() override;
    /// Takes blocks off the board at once, and lets them burst in turn while the screen shakes for so many beats.
    void removeAsBonus(const std::vector<Cell>& cells, std::size_t beats);
    void gameFaild() override;

    // AngleManageProps.cpp.
    void initProps();
    void addPropButton(Prop prop);
    [[nodiscard]] engine::Menu* propButton(Prop prop) const;
    void enableProps(bool enabled) const;
    void onPropPressed(Prop prop);
    void propMotion(Prop prop);
    void showLightningArmed(bool armed) const;
    /// The lightning.
    void useProp2(Cell cell);
    /// After a lightning or a rain; a game that has been paused or lost meanwhile stays so.
    void endBusyState();
    void charge(Prop prop) const;
    void propNumShow(Prop prop) const;

    // AngleManageRewards.cpp: the red packet and the gift.
    void initRewards();
    void hongbaoFlush() { mRedPacket->tick(); }
    void onRedPacketPressed();
    void hongbaoPage();
    [[nodiscard]] static PacketPrize hongbaoReward();
    void grant(PacketPrize prize);
    void startRain();
    void endRain(const std::vector<Cell>& hits);
    void cubeCollect(Cell cell);
    void huptUpdate() { mGauge->update(); }
    void cubeGift();
    void cubeReward(int diamonds);

    // AngleManageTutorial.cpp.
    void guideChess();
    [[nodiscard]] static int guidePiece(int slot);
    [[nodiscard]] std::optional<GuidedDrop> guidedDrop() const override;
    void GameGuide();
    void finishLesson() override;
    [[nodiscard]] bool isInTutorial() const override { return mGuideActive; }
    void guideTip(GuideTip kind) override;
    void endGuide();
    void ignoreGuide();

    HexBoard mBoard;
    int mBoardBottom = 0;
    /// While the board and the tray are being taken from the resume record.
    bool mResumed = false;
    /// False from the move that earns a gift until that has been dealt with.
    bool mInputEnabled = true;
    bool mLightningArmed = false;

    bool mGuideActive = false;
    /// From 1.
    int mGuideStep = 0;

    Mascot* mPeople = nullptr;
    std::vector<PropTags> mPropTags;
    std::optional<GiftGauge> mGauge;
    std::optional<RedPacketButton> mRedPacket;
    int mMeteorSounds = 0;
};
