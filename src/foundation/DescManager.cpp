/*
 * Keeps one shared phrase list, filled by Init, from which ParseDescString picks phrases by
 * number.
 */
#include "foundation/DescManager.h"

#include "foundation/JsonUtil.h"
#include "foundation/PublicFunction.h"

namespace game {

void DescManager::Init() {
    primitives = JsonUtil::ParseGameDescDatas();
}

std::string DescManager::ParseDescString(std::string_view format, int pd, int cd) {
    std::string text;
    for (std::string_view piece : Split(format, '+')) {
        if (piece == "cd") {
            text += ToText(cd);
        } else if (piece == "pd") {
            text += ToText(pd);
        } else if (const DsecPrimitive* phrase = RowById(primitives, ParseInt(piece).value_or(0))) {
            text += phrase->desc;
        } else {
            // A piece that is not a number was read as 0, which is no position, and ends here. The
            // text joined so far is dropped.
            Log::Error("exec ParseDescString failed, format:{}", format);
            return {};
        }
    }
    return text;
}

}  // namespace game
