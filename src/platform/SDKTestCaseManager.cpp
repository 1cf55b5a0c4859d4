/*
 * Builds the texts that the Java helper would send and feeds them to the bridge's handlers, so
 * that parsing, turn checks and flow steps run as they do for real replies. Each test method calls
 * its handler directly, and the flow has moved on by the time it returns. A handler that checks
 * its turn still refuses the text unless the bridge is waiting for that step. ProductList differs:
 * it returns its text and leaves delivery to the caller.
 */
#include "platform/SDKTestCaseManager.h"

#include "economy/store/RechargeDataManager.h"
#include "engine/storage/Json.h"
#include "platform/GameSDKManager.h"

namespace game {
namespace {

// The pictures lie under a reserved domain, so asking for one never reaches a network.
constexpr const char* kBoardPicture =
    "https://avatars.games.invalid/players/"
    "Qm7xT2kLp9WcV4nRbQm7xT2kLp9WcV4nRbQm7xT2kLp9WcV4nRb/s96-c/photo.jpg";
constexpr const char* kOpponentPicture =
    "https://avatars.games.invalid/players/"
    "Hd3sZ8yFa6JeN1uGoHd3sZ8yFa6JeN1uGoHd3sZ8yFa6JeN1uGo/s96-c/photo.jpg";
// Every friend's profile carries this one address.
constexpr const char* kSocialPicture =
    "https://pictures.social.invalid/profile/v2/p50x50/10394756_102938475610293_5647382910564738291_n.jpg"
    "?type=square&width=50&height=50&expires=1893456000&cache=5f3a9c1e7b2d40865f3a9c1e7b2d40865f3a9c1e7b2"
    "d40865f3a9c1e7b2d";

constexpr const char* kOwnId = "g04815926374051829637";
constexpr const char* kOtherId = "g17360592841736059284";
constexpr const char* kOwnHandle = "Fletcher27";

struct Friend {
    const char* id;
    const char* name;
    int score;
};

/// The first is the player.
constexpr std::array<Friend, 7> kFriends = {{
    {"100274619385027", "Alex Fenwood", 100},
    {"100274619385026", "Mira Castellan", 95},
    {"100274619385025", "Tomas Ardley", 92},
    {"100274619385024", "Noor Halvani", 85},
    {"100274619385023", "Kenji Morrow", 83},
    {"100274619385022", "Ilse Varga", 81},
    {"100274619385021", "Dario Quill", 80},
}};

// The bridge must exist before any test reply is sent, since the pointer is dereferenced
// unchecked.
GameSDKManager& Bridge() {
    return *GameSDKManager::s_instance;
}

// The handlers for boards and scores look under "data": a single object for the player's own board
// entry, an array for lists.
std::string DataReply(Json data) {
    return Json::Object({{"data", std::move(data)}}).Dump();
}

Json User(const char* id, const char* name) {
    return Json::Object({{"id", id}, {"name", name}});
}

// The keys must stay those that ReadBoardEntry looks up. Rank comes before score in the arguments,
// so BoardEntry(20, 11, ...) is rank 20 with 11 points.
Json BoardEntry(int rank, int score, const char* id, const char* name, const char* picture = kBoardPicture) {
    return Json::Object({{"user", User(id, name)}, {"headUri", picture}, {"score", score}, {"rank", rank}});
}

Json ScoreEntry(const Friend& person) {
    return Json::Object({{"user", User(person.id, person.name)}, {"score", person.score}});
}

// A profile is not wrapped by DataReply, because ReadUser takes id and name from the top level and
// the address from picture, data, url.
std::string ProfileReply(const Friend& person) {
    Json profile = User(person.id, person.name);
    profile.Set("picture", Json::Object({{"data", Json::Object({{"url", kSocialPicture}})}}));
    return profile.Dump();
}

}  // namespace

void SDKTestCaseManager::TestGGPLoginSuccess() {
    Bridge().OnMessageGoogleLogin("true");
}

void SDKTestCaseManager::TestLoadGGPSelfLBSuccess() {
    Bridge().OnMessageLoadSelfGGPLB(DataReply(BoardEntry(20, 11, kOwnId, kOwnHandle)));
}

// Same score as the loaded entry, 11, but rank 5 in place of 20, so the update shows in the rank.
void SDKTestCaseManager::TestUpdateGGPSelfLBSuccess() {
    Bridge().OnMessageUpdateSelfGGPLB(DataReply(BoardEntry(5, 11, kOwnId, kOwnHandle)));
}

void SDKTestCaseManager::TestLoadGGPLBSuccess() {
    Bridge().OnMessageLoadGGPLB(DataReply(Json::Array({
        BoardEntry(1, 100, kOwnId, "Ada Longmead"),
        BoardEntry(2, 95, kOtherId, kOwnHandle),
        BoardEntry(3, 93, kOwnId, "TrueNock8"),
        BoardEntry(4, 80, kOwnId, "Piet Oakhart"),
        BoardEntry(5, 70, kOwnId, "Quiverly64"),
        BoardEntry(6, 66, kOwnId, "Sana Idrell"),
    })));
}

// The handler expects a list even for one opponent, and an empty one would end the flow as not
// found.
void SDKTestCaseManager::TestLoadGGPOneSuccess() {
    const Json opponent = BoardEntry(1, 77, kOwnId, "Kestrel42", kOpponentPicture);
    Bridge().OnMessageLoadGGPOnePlayer(DataReply(Json::Array({opponent})));
}

void SDKTestCaseManager::TestFBLoginSuccess() {
    Bridge().OnMessageFacebookLogin("true");
}

void SDKTestCaseManager::TestFBGetSelfInfoSuccess() {
    Bridge().OnMessageFBGetSelfInfo(ProfileReply(kFriends.front()));
}

// Needs the profile reply first: the handler copies the score only where the entry's id equals
// selfInfo.id, which here sets it to 100.
void SDKTestCaseManager::TestFBGetSelfScoreSuccess() {
    Bridge().OnMessageFacebookGetScore(DataReply(Json::Array({ScoreEntry(kFriends.front())})));
}

// In a ranking step the seven entries set collectCount to 7, so seven user replies must follow
// before the flow goes on.
void SDKTestCaseManager::TestFBGetRankScoreSuccess() {
    Json scores = Json::Array();
    for (const Friend& person : kFriends) scores.Add(ScoreEntry(person));
    Bridge().OnMessageFacebookGetScore(DataReply(std::move(scores)));
}

void SDKTestCaseManager::TestFBGetRankUsrInfoSuccess(int index) {
    // With seven friends the highest index is 6, so 9 becomes 6. A negative index turns into a
    // huge size_t and also ends at 6.
    Bridge().OnMessageFacebookGetUserInfo(
        ProfileReply(kFriends[std::min<size_t>(index, kFriends.size() - 1)]));
}

// Answers whichever video is pending, as the text carries no purpose.
void SDKTestCaseManager::TestViewAdvSuccess() {
    Bridge().OnMessageVideoReward("1");
}

std::string SDKTestCaseManager::ProductList() {
    Json products = Json::Object();
    for (const RechargeData& product : RechargeDataManager::GetRechargeDataList()) {
        const std::string price = "t$" + ToText(product.rmb);
        products.Set(product.productid,
                     Json::Object({{"productID", product.productid}, {"price", price}, {"title", ""}}));
    }
    return products.Dump();
}

}  // namespace game
