#pragma once

/// Holds which level of the level map is being played.
class tgLevelManager {
public:
    static constexpr int kLevelCount = 100;

    static tgLevelManager* getInstance() {
        static tgLevelManager manager;
        return &manager;
    }

    /// From 1.
    int level = 1;
};
