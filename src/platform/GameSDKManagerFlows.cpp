// The bridge's request flows. Each row is a step: its kind, the steps that follow its success and its
// failure, and the screen that it tells.
#include "engine/App.h"
#include "foundation/GameConfig.h"
#include "platform/GameSDKManager.h"
#include "platform/ReplyRoutes.h"

namespace game {

using enum SDKEventType;

void GameSDKManager::BeginLoginWithUsrInfoProc(Ref<Component> callbackClss) {
    if (isFacebookLogin) return;
    // The two numbers in a row are the next rows after success and after failure, counted from 1.
    // A failed faceBookLogin goes to row 5, endSdkProc, so the screen in row 4 hears only of a
    // complete sign-in.
    BeginProc({
        {faceBookLogin, 2, 5},
        {refreshMyFBInfo, 3, 5},
        {refreshMyScore, 4, 5},
        {callbackLogin, 5, 5, callbackClss},
        {endSdkProc},
    });
}

void GameSDKManager::BeginGetFBRankProc(Ref<Component> callbackClssRank) {
    if (!isFacebookLogin) return;
    // Row 3 reports success and goes on to 5, which steps over the failure report in row 4. A
    // failure in row 1 or 2 goes straight to row 4, so the screen hears one result or the other.
    BeginProc({
        {achieveRankScore, 2, 4},
        {achieveRankUsrInfo, 3, 4},
        {callbackFBRankSuc, 5, 5, callbackClssRank},
        {callbackFBRankFail, 5, 5, callbackClssRank},
        {endSdkProc},
    });
}

void GameSDKManager::BeginGGPLoginWithUsrInfoProc(Ref<Component> callbackClss) {
    // A failure in row 1 or 2 ends the flow at row 4 without telling the screen.
    BeginProc({
        {googleplusLogin, 2, 4},
        {loadGGPSelfLB, 3, 4},
        {callbackLogin, 4, 4, callbackClss},
        {endSdkProc},
    });
}

void GameSDKManager::BeginGGPLoginUnlessDone(Ref<Component> callbackClss) {
    if (!isGoogleLogin || !isLoadTexture) BeginGGPLoginWithUsrInfoProc(callbackClss);
}

void GameSDKManager::BeginSumbitGGPScoreProc(int score, int index) {
    // Both outcomes lead to the end, as the flow does not wait to learn how the upload went.
    BeginProc({{sumbitScoreToGGP, 2, 2}, {endSdkProc}}, index, score);
}

void GameSDKManager::BeginLoadGGPLBProc(Ref<Component> callbackClssRank, int idx) {
    if (!isGoogleLogin) return;
    Log::Info("BeginLoadGGPLBProc");
    // The list only refers to its rows, which live until this function returns; BeginProc copies
    // them into sdkProcess before the first step runs.
    const std::initializer_list<ProcFlow> steps = {
        {updateGGPSelfLB, 2, 4},
        {loadGGPCenterLB, 3, 4},
        {callbackGGPLBSuc, 5, 5, callbackClssRank},
        {callbackGGPLBFail, 5, 5, callbackClssRank},
        {endSdkProc},
    };
    BeginProc(steps, idx);
}

void GameSDKManager::BeginLoginLoadGGPLBProc(Ref<Component> callbackClssLogin,
                                             Ref<Component> callbackClssRank) {
    // No index is passed, so BeginProc uses 0, the classic board. A failed sign-in goes to row 7
    // and ends silently, while a page that fails to load goes to row 6 and tells the ranking
    // screen.
    BeginProc({
        {googleplusLogin, 2, 7},
        {loadGGPSelfLB, 3, 7},
        {callbackLogin, 4, 7, callbackClssLogin},
        {loadGGPCenterLB, 5, 6},
        {callbackGGPLBSuc, 7, 7, callbackClssRank},
        {callbackGGPLBFail, 7, 7, callbackClssRank},
        {endSdkProc},
    });
}

void GameSDKManager::BeginMatchOneOppentProc(Ref<Component> callbackClssRank, int idx) {
    Log::Info("BeginMatchOneOppentProc");
    const std::initializer_list<ProcFlow> steps = {
        {googleplusLogin, 2, 5},
        {loadGGPSelfLB, 3, 5},
        {matchOneOppent, 4, 5},
        {callBackMatchOppentSuc, 5, 5, callbackClssRank},
        {endSdkProc},
    };
    BeginProc(steps, idx);
}

void GameSDKManager::BeginProc(std::initializer_list<ProcFlow> steps, int index, int score) {
    // Lets replies that already wait reach the old flow. After the reset they would count as the
    // answer to the first step of the new one.
    App::ReadAllReplies();
    ResetSdkProc();
    SetProcData("", score, index);
    for (const ProcFlow& step : steps) AddChildPro(step);
    // Must come before the first step: with the bridge off the whole flow can run to its end
    // inside the next call, where EndProc sets idle, and a later assignment would leave a finished
    // flow marked as waiting.
    status = SDKStatus::waiting;
    // The argument has no effect here, because proStep is 0 and the first row is chosen whatever
    // the result.
    DoNextSdkProc(true);
}

void GameSDKManager::EndProc() {
    Log::Info("proc flow end");
    ResetSdkProc();
    status = SDKStatus::idle;
}

void GameSDKManager::ResetSdkProc() {
    proStep = 0;
    sdkProcess.clear();
    // Drops the user id and the score but keeps the board index, which thus outlasts the flow
    // until BeginProc sets a new one.
    processData = {.index = processData.index};
    procLastTime = 0;
}

void GameSDKManager::SetProcData(std::string id, int score, int idx) {
    processData.usrId = std::move(id);
    processData.score = score;
    processData.index = idx;
}

void GameSDKManager::AddChildPro(const ProcFlow& step) {
    sdkProcess.push_back(step);
}

void GameSDKManager::DoNextSdkProc(bool lastProcRet) {
    // An empty table means that no flow is running, so a result that arrives after EndProc changes
    // nothing.
    if (proStep == ProcFlow::kNone || sdkProcess.empty()) return;
    if (proStep < 1) {
        proStep = 1;
    } else {
        // Steps count from 1 and rows from 0. In BeginGetFBRankProc step 1 reads row 0,
        // {achieveRankScore, 2, 4}: success makes proStep 2, failure makes it 4.
        const ProcFlow& last = sdkProcess.at(proStep - 1);
        proStep = lastProcRet ? last.NextWhensuccess : last.NextWhenfail;
    }
    // Copied out of the table, since the last step clears sdkProcess while it runs.
    const SDKEventType type = sdkProcess.at(proStep - 1).type;
    Log::Info("step {} for flow:{}", proStep, GetStepName(type));
    RunStep(type);
}

// Steps that ask a service return here and leave the flow waiting for a reply. The upload and the
// callbacks call DoNextSdkProc themselves, so several rows can run within one call.
void GameSDKManager::RunStep(SDKEventType type) {
    switch (type) {
        case googleplusLogin: return GoogleLogin();
        case loadGGPSelfLB: return LoadGGPSelfLB();
        case updateGGPSelfLB: return UpdateGGPSelfLB();
        case loadGGPCenterLB: return LoadGGPLB(processData.index);
        case matchOneOppent: return MatchOneOppentGGPLB(processData.index);
        case faceBookLogin: return FacebookLogin();
        case refreshMyFBInfo: return FBGetSelfInfo();
        case refreshMyScore: return FBGetSelfScore();
        case achieveRankScore: return FacebookGetRankScore();
        case achieveRankUsrInfo: return FacebookGetRankUsrInfo();
        case sumbitScoreToGGP:
            googleUploadLB(processData.score, processData.index);
            // Goes on at once, because no reply is awaited for an upload.
            return DoNextSdkProc(true);
        case callbackLogin:
        case callbackFBRankSuc:
        case callbackFBRankFail:
        case callbackGGPLBSuc:
        case callbackGGPLBFail:
        case callBackMatchOppentSuc: return ExecCallback();
        case endSdkProc: return EndProc();
        default: return;
    }
}

void GameSDKManager::ExecCallback() {
    // A copy, so that the type and the screen stay valid should the screen's method begin or end a
    // flow, which clears sdkProcess.
    const ProcFlow step = sdkProcess.at(proStep - 1);
    // With its screen gone the flow stands here, until the next one replaces it.
    if (!step.callbackClass) return;
    ReplyRoutes::FlowStep(step.type, *step.callbackClass);
    DoNextSdkProc(true);
}

/// A slow step that has waited long enough goes on as a success, with whatever has arrived.
void GameSDKManager::TimeOut(SDKEventType slowStep) {
    if (!IsWaitingFor(slowStep)) return;
    procLastTime += Clock::FrameTime();
    // In BeginLoadGGPLBProc a timeout at row 2 leads to row 3, callbackGGPLBSuc, so the screen
    // shows the list it has; row 4 needs a reported failure. The comparison is made once a frame,
    // so the wait can run over by part of a frame.
    if (procLastTime >= GameConfig::waitingTimeForSDK) DoNextSdkProc(true);
}

// The views point at string literals and stay valid after the call. A kind without a case here
// appears in the log as "error Proc", so a new step needs its name added.
std::string_view GameSDKManager::GetStepName(SDKEventType type) {
    switch (type) {
        case googleplusLogin: return "googleplusLogin";
        case loadGGPSelfLB: return "loadGGPSelfLB";
        case updateGGPSelfLB: return "updateGGPSelfLB";
        case loadGGPCenterLB: return "loadGGPCenterLB";
        case sumbitScoreToGGP: return "sumbitScoreToGGP";
        case matchOneOppent: return "matchOneOppent";
        case faceBookLogin: return "faceBookLogin";
        case refreshMyFBInfo: return "refreshMyFBInfo";
        case refreshMyScore: return "refreshMyScore";
        case achieveRankScore: return "achieveRankScore";
        case achieveRankUsrInfo: return "achieveRankUsrInfo";
        case sumbitScoreToFB: return "sumbitScoreToFB";
        case callbackLogin: return "callbackLogin";
        case callbackFBRankSuc: return "callbackFBRankSuc";
        case callbackFBRankFail: return "callbackFBRankFail";
        case callbackGGPLBSuc: return "callbackGGPLBSuc";
        case callbackGGPLBFail: return "callbackGGPLBFail";
        case callBackMatchOppentSuc: return "callBackMatchOppentSuc";
        case endSdkProc: return "endSdkProc";
        default: return "error Proc";
    }
}

}  // namespace game
