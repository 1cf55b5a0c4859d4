#pragma once

#include <string>

namespace game {

/// The answers given in the Java helper's place while the bridge is off. Each goes at once to the bridge's
/// own reply handler: sign-ins succeed, videos count as watched, and the boards hold invented players.
class SDKTestCaseManager {
public:
    static void TestGGPLoginSuccess();
    static void TestLoadGGPSelfLBSuccess();
    static void TestUpdateGGPSelfLBSuccess();
    static void TestLoadGGPLBSuccess();
    static void TestLoadGGPOneSuccess();

    static void TestFBLoginSuccess();
    static void TestFBGetSelfInfoSuccess();
    static void TestFBGetSelfScoreSuccess();
    static void TestFBGetRankScoreSuccess();
    /// The picture of the friend at `index`; the last friend answers for any later one.
    static void TestFBGetRankUsrInfoSuccess(int index);

    static void TestViewAdvSuccess();
    /// The store's product list, at the table's own prices.
    static std::string ProductList();
};

}  // namespace game
