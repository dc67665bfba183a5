#pragma once

#include <map>
#include <string>
#include <vector>

/// A task that is done in stages.
struct TaskItemInfo {
    // The numbers of the messages that `completeOneStage` sends, with the task as their payload.
    static constexpr int kTaskDone = 100003;
    static constexpr int kStageDone = 100004;

    std::string mName; ///< Also the key of the saved progress.
    std::string mGroup;
    std::string mDesc;
    std::map<std::string, int> mRewards; ///< By the name of the table's column.
    int mStageCount = 0;
    std::string mActGoto;
    int mProgress = 0; ///< Stages completed.

    /// Does nothing once the task is done. The progress is saved by `TaskSysManager::saveInfo`.
    void completeOneStage();
};

/// The tasks of "config/Tasks.csv", with the player's progress.
class TaskSysManager {
public:
    void init();
    void saveInfo() const;

    /// In the order of the table's rows.
    [[nodiscard]] std::vector<TaskItemInfo>& tasks() { return mTasks; }

private:
    void _loadTaskItemsFromConfig();

    std::vector<TaskItemInfo> mTasks;
};
