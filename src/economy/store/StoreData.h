#pragma once

#include <string>

#include "foundation/GameTypes.h"

namespace game {

/// A product sold for money.
struct RechargeData {
    int id = 0;
    CurrencyType type = CurrencyType::gold;
    float rmb = 0;     ///< The list price, for analytics and the offline store.
    int coins = 0;     ///< The amount granted.
    int orgcount = 0;  ///< The amount before the bonus.
    std::string desc;
    int bonus = 0;         ///< Percent.
    std::string coinPath;  ///< The picture, under "public/".
    std::string productid;
    std::string price;  ///< The store's local price; empty until it has answered.
    int giftId = -1;    ///< 0 or more for a gift pack. The n-th such product sells the n-th pack.
};

/// A pack of strength, sold for diamonds.
struct StrengthData {
    int id = 0;
    float price = 0;
    int count = 0;
    int orgcount = 0;  ///< The count before the bonus.
    std::string desc;
    int bonus = 0;         ///< Percent.
    std::string coinPath;  ///< The picture, under "public/".
};

}  // namespace game
