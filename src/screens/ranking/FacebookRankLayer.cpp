/*
 * Rebuilds the friends' list from scratch whenever the panel is shown: old rows go, the bridge's
 * list is sorted, and a clone of the prefab is filled for each friend. The picture comes through a
 * routine run on the row itself, so the text does not wait for it.
 */
#include "screens/ranking/FacebookRankLayer.h"

#include "foundation/PublicFunction.h"
#include "platform/GameSDKManager.h"
#include "screens/UiHelpers.h"
#include "screens/WebPicture.h"

namespace game {
namespace {

/// Higher scores first.
bool UserComparer(const FacebookUserInfo& x, const FacebookUserInfo& y) {
    // Strict, as a sort needs; equal scores count as ties, which the stable sort leaves in the
    // bridge's order.
    return x.score > y.score;
}

}  // namespace

COMPONENT(FacebookRankItem, Component) {
    FIELDS(headImage, nameText, scoreText, rankingText, rankImage, rankSprites);
}

void FacebookRankItem::SetRanking(int index) {
    // A row without a medal hides the image but still shows its number, so index 0 reads 1.
    const Sprite* medal = ItemAt(rankSprites, index);
    SetShown(rankImage, medal != nullptr);
    if (medal) rankImage->sprite = *medal;
    rankingText->text = ToText(index + 1);
}

void FacebookRankItem::SetScore(int score) {
    scoreText->text = ToText(score);
}

Routine FacebookRankItem::GETTexture(std::string picURL) {
    return FetchPictureInto(std::move(picURL), headImage);
}

COMPONENT(FacebookRankLayer, Component) {
    FIELDS(itemPrefab, content);
    HANDLERS(CloseBtnCallback);
}

void FacebookRankLayer::OnShown() {
    DestroyChildren(content);
    // A reference, so the sort below reorders the bridge's own list and not a copy.
    std::vector<FacebookUserInfo>& friends = GameSDKManager::s_instance->facebookRankList;
    std::ranges::stable_sort(friends, UserComparer);
    for (int index = 0; const FacebookUserInfo& user : friends) {
        const Ref<FacebookRankItem> row = itemPrefab->Clone(content)->Get<FacebookRankItem>();
        row->object().Show();
        row->SetRanking(index++);
        row->nameText->text = user.name;
        row->SetScore(user.score);
        row->Run(row->GETTexture(user.imageSource));
    }
}

}  // namespace game
