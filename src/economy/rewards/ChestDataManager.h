#pragma once

#include <vector>

#include "economy/rewards/RewardData.h"

namespace game {

/// The chests that some training levels give on their first pass. Ids count from 1.
class ChestDataManager {
public:
    static void init();

    /// The id must lie in the table.
    static const ChestData& GetChest(int id);
    /// Whether chest `index` + 1 was received.
    static bool GetChestReceiveBitMap(int index);
    /// Pays the awards, even a second time: the caller knows whether it is a first pass. An unknown id is
    /// ignored.
    static void ReceiveChest(int id);

private:
    static inline std::vector<ChestData> chestDatas;
    static inline std::vector<int> chestRecevied;
};

}  // namespace game
