#pragma once

#include <string>
#include <vector>

/// How likely each type of piece is in Three at a Time. The higher the score, the more awkward the pieces.
class OneZeroConfig {
public:
    static constexpr int kTypeCount = 26;

    /// Read from its file on first use.
    static OneZeroConfig* getInstance();

    void initConfig();
    /// Takes the lists of the table's rows, which come in pairs: a range of scores, then a weight for each type.
    /// A pair that lacks either is skipped.
    void initData(const std::vector<std::string>& texts);

    /// Draws a type. A score beyond the last range counts to that range; without weights the type is 0.
    [[nodiscard]] int getIndexByScore(int score) const;

private:
    struct Bracket {
        int highestScore;
        std::vector<int> weights;
    };

    std::vector<Bracket> mBrackets;
};
