#include "game/data/TaskSysManager.h"

#include "game/data/CSVParser.h"
#include "game/data/GCUserDefault.h"
#include "game/data/MainHandler.h"
#include "sdk/core/Text.h"

#include <algorithm>

namespace {

std::string progressKey(const TaskItemInfo& task) {
    return "task_" + task.mName;
}

void setField(TaskItemInfo& task, const std::string& column, const std::string& field) {
    if (column == "Name")
        task.mName = field;
    else if (column == "Group")
        task.mGroup = field;
    else if (column == "ActGoto")
        task.mActGoto = field;
    else if (column == "Desc")
        task.mDesc = field;
    else if (column == "Stage")
        task.mStageCount = zuviru::stringToValue<int>(field);
    else if (column.starts_with("Rwd"))
        task.mRewards[column] = zuviru::stringToValue<int>(field);
}

TaskItemInfo taskOf(const CSVParser::Row& header, const CSVParser::Row& row) {
    TaskItemInfo task;
    for (std::size_t column = 0; column < std::min(header.size(), row.size()); ++column)
        setField(task, header[column], row[column]);
    return task;
}

} // namespace

void TaskItemInfo::completeOneStage() {
    if (mProgress >= mStageCount)
        return;
    ++mProgress;
    const int what = mProgress < mStageCount ? kStageDone : kTaskDone;
    MainHandler::getInstance()->sendMessage(MainHandler::obtainMessage(what, 0, 0, this));
}

void TaskSysManager::init() {
    _loadTaskItemsFromConfig();
    for (TaskItemInfo& task : mTasks)
        task.mProgress = GCUserDefault::getInstance()->getIntegerForKey(progressKey(task), 0);
}

void TaskSysManager::saveInfo() const {
    GCUserDefault* store = GCUserDefault::getInstance();
    for (const TaskItemInfo& task : mTasks)
        store->setIntegerForKey(progressKey(task), task.mProgress);
    store->save();
}

void TaskSysManager::_loadTaskItemsFromConfig() {
    const CSVParser table("config/Tasks.csv");
    mTasks.clear();
    for (int row = 1; table[row]; ++row)
        mTasks.push_back(taskOf(*table[0], *table[row]));
}
