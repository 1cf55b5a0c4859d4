#pragma once

#include <string>
#include <vector>

#include "economy/rewards/RewardData.h"
#include "screens/UiHelpers.h"

namespace game {

class RechargetGiftUi;

/// One thing in a gift pack.
struct PackAward {
    AwardType type{};
    int amount = 0;
    int equipId = 0;
};

std::vector<PackAward> ContentsOf(const RechargeGiftData& pack);
/// Stands between the things of a pack in a text.
constexpr std::string_view kPackJoiner = "  +  ";

/// A gift pack's card that lists the properties of its bow, arrow and sight.
class RechargetGiftItem : public Component {
public:
    Ref<RechargetGiftUi> giftUi;
    int giftIndex = 0;

    virtual void ClickBtnBuy();
    /// Previews the pack's equipment.
    void ClickBtnHelp();
    virtual void SetItemContent(const RechargeGiftData& data, std::string price);

protected:
    virtual void SetEquipContent(const RechargeGiftData& data);

private:
    RechargeGiftData itemData;
    ClickLock isBuying;
};

/// A card that only names its equipment.
class SuperGiftItem : public RechargetGiftItem {
    void SetEquipContent(const RechargeGiftData& data) override;
};

}  // namespace game
