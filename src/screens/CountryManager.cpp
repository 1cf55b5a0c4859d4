/*
 * Splits the country codes into a list and keeps the player's choice as a position in it, stored
 * under "countyId". InitCountryList has to run first: until then the list is empty, so the count
 * is 0 and a lookup gives "UN".
 */
#include "screens/CountryManager.h"

#include "foundation/Game.h"
#include "foundation/PublicFunction.h"
#include "foundation/Stored.h"

namespace game {
namespace {

/// Saves hold positions in this list, so its order, repeats included, must never change.
constexpr std::string_view kCodes =
    "UN US CN BR IN MX CA CH HK AC DE GR TW FR ID CO AD AE AF AG AI AL AM AN AO AQ AR AS AT AU "
    "AW AX AZ KR BA BB BD BE BF BG BH BI BJ BM BN BO BS BT BV BW BY BZ CC CI CL CM CR CU CV CX "
    "CY CZ DJ DK DM DO DZ EC EE EG EH ER ES ET FI FJ FK FM FO FX GA GB GD GE GF GG GH GI GL GM "
    "GN GP GQ GS GT GU GW HM HN HR HT HU IE IL IM IL IM IO IQ IR IS IT JE JM JO JP KE KG KH KN "
    "KP KW KY KZ LA LB LC LI LK LR LS LT LU LV LY MA MC MD ME MF MG MH MK ML MM MN MO MP MQ MR "
    "MS MW MY MZ NA NC NE NF NG NI NL NO NI NL NO NP NR NU NZ OM PA PE PF PG PH PK PL PM PN PR "
    "PL PM PN PR PS PT RE RO RS RU RW SA SB SC SD SE SG SH SI SJ SK SL SM SN SO SR ST SV SY ST "
    "SV SY SZ TC TD TF TG TH TJ TK TL TM TN TO TR TT TV TZ UA UY UZ VA VC VE VG VI VN VU WF WS "
    "XK YE YT YU ZA ZM ZW";

}  // namespace

void CountryManager::InitCountryList() {
    selectIndex = Settings::GetInt("countyId");
    // The views point into kCodes, which lasts as long as the program, so the list may hold them
    // without copying.
    pathCountryList = Words(kCodes);
}

std::string CountryManager::GetCountryPath(int index) {
    // A null code marks an index outside the list, which a stored choice may be.
    const std::string_view* code = ItemAt(pathCountryList, index);
    return std::string(code ? *code : "UN");
}

void CountryManager::SetPlayerCountry(int index) {
    Stored::Set("countyId", selectIndex, index);
}

}  // namespace game
