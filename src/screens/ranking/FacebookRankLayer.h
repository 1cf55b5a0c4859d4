#pragma once

#include <string>
#include <vector>

#include "foundation/Game.h"

namespace game {

/// A row of the friends' list.
class FacebookRankItem : public Component {
public:
    Ref<Image> headImage;
    Ref<Text> nameText, scoreText, rankingText;
    Ref<Image> rankImage;
    /// The medals, the best first.
    std::vector<Sprite> rankSprites;

    /// `index` counts from 0.
    void SetRanking(int index);
    void SetScore(int score);
    Routine GETTexture(std::string picURL);
};

/// Lists the player's friends by score, as the bridge knows them when the panel is shown.
class FacebookRankLayer : public Component {
public:
    Ref<Object> itemPrefab;
    Ref<Object> content;

    void OnShown() override;
    void CloseBtnCallback() { object().Hide(); }
};

}  // namespace game
