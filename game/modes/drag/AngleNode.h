#pragma once

#include "game/pieces/Cell.h"
#include "game/pieces/TrayPiece.h"

/// From one hexagon to the next in its row, and from one row to the next.
inline constexpr engine::Size kHexPitch{69, 58};

/// How far a cell lies from the one at (0, 0).
[[nodiscard]] constexpr engine::Vec2 hexOffset(Cell cell) {
    return engine::Vec2(2 * cell.col - cell.row, 0) * (kHexPitch.width / 2) +
           engine::Vec2(0, cell.row) * kHexPitch.height;
}

/// The picture of a hexagon of a piece of that type.
[[nodiscard]] std::string hexPicture(int type);
inline constexpr const char* kGrayHexPicture = "animation/Start2/angle_hs.png";

/// One hexagon piece. It stands on the middle of its anchor cell.
class AngleNode : public TrayPiece {
public:
    static AngleNode* createNode(int type) { return engine::make<AngleNode>(type); }
    bool init(int type);

    [[nodiscard]] int type() const { return mType; }
    [[nodiscard]] engine::Vec2 getCenterAnPointX(engine::Vec2 point) const override;

    [[nodiscard]] bool isGray() const override { return mDisplayState == DisplayState::Gray; }
    void setNormal() override { show(DisplayState::Normal); }
    void setGray() override { show(DisplayState::Gray); }

private:
    enum class DisplayState { Normal = 1, Gray = 2 };

    void show(DisplayState state);

    int mType = 1;
    DisplayState mDisplayState = DisplayState::Normal;
};
