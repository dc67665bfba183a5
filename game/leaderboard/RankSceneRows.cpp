// The nodes that show a row, and the prize that the player's own row offers.

#include "game/leaderboard/Common.h"
#include "game/leaderboard/RankScene.h"
#include "game/pages/PayScene.h"
#include "game/toolkit/Toolkit.h"

#include <algorithm>

using namespace engine;

namespace {

using Whose = RankScene::Whose;

constexpr Size kRowSize{506, 95}, kCompactRowSize{365, 100};
constexpr Size kAvatarSize{80, 80};
constexpr Vec2 kLeftAnchor{0, 0.5f};
// From 100 on, a rank has three digits and is drawn smaller.
constexpr int kPodium = 3, kFirstLongRank = 100;
constexpr float kLongRankScale = 0.9f;

// The lower bound keeps a rank of 0 from counting as a medal and asking for a picture of that
// number.
bool hasMedal(const InfoData& row) {
    return row.rank >= 1 && row.rank <= kPodium;
}

Sprite* picture(const std::string& name) {
    return Sprite::create("animation/Rank/" + name + ".png");
}

Color inkOf(const InfoData& row, Whose whose) {
    constexpr Color kOwn{34, 129, 4}, kLeader{216, 132, 1}, kOther{22, 117, 166};
    // The own colour wins over the leaders' colour, even at rank 1.
    return whose == Whose::Own ? kOwn : (row.rank <= kPodium ? kLeader : kOther);
}

// Places inside a row are measured from its lower left corner, while the row itself is placed by
// its centre.
Node* emptyRow(Size size, const std::string& background) {
    Node* node = Node::create();
    node->setSize(size);
    node->setAnchor(kCenterAnchor);
    node->add(picture(background), {.at = size.center()});
    return node;
}

void addLine(Node* node, const std::string& text, float size, Color ink, Vec2 at) {
    // The limit on the width keeps a long text out of the prize column: a line that starts at 195
    // has to end by 365, and that column is placed at 428.
    constexpr float kRoom = 170;
    Label* label = node->add(Label::create(text, {.font = kz::kGameFont, .size = size, .fitWidth = kRoom}), {.at = at});
    label->setAnchor(kLeftAnchor);
    label->setColor(ink);
}

void addName(Node* node, const InfoData& row, Whose whose, Vec2 at) {
    // The limit is in bytes, not characters, so a name in three-byte UTF-8 characters has room for
    // only three.
    constexpr std::size_t kMostBytes = 10;
    addLine(node, Common::cutToBytes(row.nickname, kMostBytes), 25, inkOf(row, whose), at);
}

void addRankMark(Node* node, const InfoData& row) {
    // The score is tested first, so a row with no points gets the "weidenglu" picture even at rank
    // 1. All other rows get a medal up to rank 3 and digits from there on.
    if (row.score == 0 || hasMedal(row)) {
        node->add(picture(row.score == 0 ? "weidenglu" : std::to_string(row.rank)), {.at = Vec2(48, 51)});
        return;
    }
    Node* digits = node->add(kzAtlasLabel::createWithInt(row.rank, "ziti/new/txt_rank.png"), {.at = Vec2(48, 49)});
    digits->setScale(row.rank >= kFirstLongRank ? kLongRankScale : 1);
}

// Unlike `addRankMark`, this does not look at the score, so a row without points still shows its
// medal or number.
void addCompactRankMark(Node* node, const InfoData& row, Whose whose) {
    if (hasMedal(row)) {
        node->add(picture(std::to_string(row.rank)), {.at = Vec2(42, 50)});
        return;
    }
    const char* strip = whose == Whose::Own ? "ziti/sz_8.png" : "ziti/sz_7.png";
    Node* digits = node->add(kzAtlasLabel::createWithInt(row.rank, strip), {.at = Vec2(42, 48)});
    digits->setScale(row.rank >= kFirstLongRank ? kLongRankScale : 1.3f);
}

void setAvatar(Sprite* sprite, const Ref<Texture>& texture) {
    sprite->setFrame(SpriteFrame::of(texture));
    // The size is set after the frame, so that a picture of any dimensions ends up at 80 x 80.
    sprite->setSize(kAvatarSize);
}

} // namespace

Node* RankScene::rankBanner(const InfoData& row, Whose whose, int list) {
    // This background is for the rows of others; the player's own banner has one look at every
    // rank.
    const char* others = row.rank <= kPodium ? "paihangbanghuang" : "paihangbanglan";
    Node* node = emptyRow(kRowSize, whose == Whose::Own ? "paihangbangzi" : others);
    addRankMark(node, row);
    // `showAvatar` reaches the picture through this name, so the two must change together.
    node->add(getTouXiang(pictureFor(row, whose, list)), {.at = Vec2(133, 45), .z = 1, .name = "touxiang"});
    addName(node, row, whose, {195, 64});
    addLine(node, std::to_string(row.score), 32, inkOf(row, whose), {195, 30});
    node->add(prizeColumn(row, whose, list), {.at = Vec2(428, 49), .z = 1});
    return node;
}

Node* RankScene::rankBanner2(const InfoData& row, Whose whose) {
    Node* node = emptyRow(kCompactRowSize, whose == Whose::Other ? "paiminglan" : "paiminglv");
    addCompactRankMark(node, row, whose);
    // A compact row belongs to no list, so it cannot use `pictureFor`. A missing avatar falls back
    // on `whose` alone.
    node->add(getTouXiang(row.avatar ? row.avatar : getIcon(whose)), {.at = Vec2(115, 50), .z = 1, .name = "touxiang"});
    addName(node, row, whose, {180, 70});
    Node* score = node->add(kzAtlasLabel::createWithInt(row.score, "ziti/sz_10.png"), {.at = Vec2(180, 30)});
    score->setAnchor(kLeftAnchor);
    score->setScale(1.2f);
    return node;
}

Node* RankScene::prizeColumn(const InfoData& row, Whose whose, int list) {
    constexpr float kRoom = 110;
    // Only the top three of the others with points get a prize picture. The player's own row never
    // does: it gets the claim button while a prize waits, and the text in `total` otherwise.
    if (whose == Whose::Other && hasMedal(row) && row.score != 0)
        return picture("huafei" + std::to_string(row.rank));
    if (whose == Whose::Other || !read(list, [](const List& content) { return content.prizeWaiting; }))
        return Label::create(row.total, {.font = kz::kGameFont, .size = 30, .fitWidth = kRoom});

    const auto claim = [this, list](MenuItem* item) {
        item->parent()->removeFromParent();
        claimPrize(list);
    };
    Node* button = kzMenu::createWithImage2("animation/Rank/liqu.png", claim, true);
    button->setName("liqu");
    return button;
}

void RankScene::claimPrize(int list) {
    GameData& data = gameData();
    // Only the first prize is paid out, and without any prize the balance stays as it is.
    if (const auto prizes = read(list, [](const List& content) { return content.prizes; }); !prizes.empty()) {
        // The count is the server's word, and must neither take diamonds away nor overflow the balance.
        const int count = std::clamp(prizes.front().count, 0, std::max(GameData::kMaxCount - data.diamondNum, 0));
        data.diamondNum += count;
        payScene().dailyClickTip(count, PayScene::kAmountToast);
    }
    // This happens even when there was no prize to pay, so that rows built later show no button.
    change(list, [](List& content) { content.prizeWaiting = false; });
    // The current round is noted as claimed for this list. Saving comes last, so that the new
    // balance and this mark are stored together.
    data.rankClaimedRound[rankIndex(list)] = data.rankRound[rankIndex(list)];
    data.dataSave();
}

Ref<Texture> RankScene::getIcon(Whose whose) {
    // The enum's value is part of the file name: `Other` loads pic1.png and `Own` loads pic2.png.
    return loadTexture(kzTTFLabel::getNameByInt("animation/Rank/pic%d.png", static_cast<int>(whose)));
}

Ref<Texture> RankScene::pictureFor(const InfoData& row, Whose whose, int list) const {
    if (row.avatar)
        return row.avatar;
    const std::optional<InfoData> own = getUserData(list);
    // The page builds the player's row as `Other`, so the rank is compared here to give it the own
    // placeholder. This relies on `rankSort` giving each row of a list a different rank.
    return getIcon(own && own->rank == row.rank ? Whose::Own : whose);
}

Node* RankScene::getTouXiang(const Ref<Texture>& texture) {
    constexpr float kFrameScale = 1.1f;
    // The window is 66 x 66, so the edges of the 80 x 80 avatar are cut off.
    constexpr Rect kWindow = Rect::between({-33, -32}, {33, 34});
    Node* node = Node::create();
    node->add(picture("pic3"))->setScale(kFrameScale);
    node->add(picture("pic"), 20)->setScale(kFrameScale);
    // At 10 the clipped avatar lies between the two frame pictures, the second of which is at 20.
    Node* clip = node->add(ClipNode::create(DrawNode::createRect(kWindow)), {.z = 10, .name = "touxiang"});
    setAvatar(clip->add(Sprite::create(), {.name = "pic"}), texture);
    return node;
}

void RankScene::showAvatar(const Node* rowNode, const InfoData& row) {
    // The path goes from the frame that `rankBanner` names, through the clip node of the same
    // name, to the sprite. Without a row or an avatar the placeholder stays.
    if (rowNode && row.avatar)
        setAvatar(rowNode->find<Sprite>("touxiang/touxiang/pic"), row.avatar);
}
