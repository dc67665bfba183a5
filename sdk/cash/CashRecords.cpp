#include "sdk/cash/CashRecords.h"

#include "sdk/core/Json.h"

namespace zuviru {
namespace {

CashWithdrawRecord readRecord(const Tree& element) {
    return {.date = element.get<std::string>("date"),
            .amount = element.get<std::string>("amount"),
            .desc = element.get<std::string>("desc")};
}

CashWithdrawActivity readActivity(const Tree& element) {
    return {.isComplete = element.get<bool>("isComplete"),
            .amount = element.get<float>("amount"),
            .desc = element.get<std::string>("desc"),
            .type = element.get<int>("type")};
}

template <typename Item>
void replaceList(const Tree& parent, const char* key, std::vector<Item>& list, Item (*readItem)(const Tree&)) {
    if (const Tree* array = findMember(parent, key)) {
        list.clear();
        for (const Tree::value_type& element : *array) {
            list.push_back(readItem(element.second));
        }
    }
}

} // namespace

void CashRecords::read(const Tree& reply) {
    if (const Tree* redPacket = findMember(reply, "hbConfig")) {
        resCoins = reply.get<int>("resCoins");
        hbConfig.isOpen = redPacket->get<int>("isOpen") != 0;
        hbConfig.totalMoney = redPacket->get<float>("totalMoney");
        hbConfig.hbMoney = redPacket->get<std::string>("hbMoney");
        hbConfig.loaded = true;
    }
    if (const Tree* data = findMember(reply, "data")) {
        hasData = true;
        replaceList(*data, "withdrawHistory", withdrawHistory, readRecord);
        replaceList(*data, "withdrawActivity", withdrawActivity, readActivity);
        getJsonString(*data, "descriptionUrl", descriptionUrl);
        getJsonInt(*data, "loginDays", loginDays);
    }
    replaceList(reply, "withdrawHistory", withdrawHistory, readRecord);
}

} // namespace zuviru
