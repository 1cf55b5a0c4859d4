/*
 * Fetches pictures from a small server on the same machine and checks the decoded pixels, the
 * reason given for each refusal and the limits on simultaneous work. Downloads move forward when
 * Downloads::Poll is called, so each test has to keep polling. The last test covers the filter for
 * addresses that are passed to the browser.
 */
#include "engine/host/Downloads.h"

#include <gmock/gmock.h>

#include "engine/host/Device.h"
#include "engine/host/Files.h"
#include "support/Harness.h"
#include "support/LoopbackServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using test::LoopbackServer;
using testing::ElementsAre;
using testing::HasSubstr;

// A fixture that cannot be read makes value() throw, so the test fails here and not later with an
// empty response.
std::string Fixture(std::string_view name) {
    Files::AddOverlay(TEST_FIXTURES);
    return Files::Read(name).value();
}

// Polls until this download ends, which moves any other running downloads forward too. The loop
// has no deadline of its own and relies on the download's time limit.
Download Finished(Download download) {
    while (!download.IsDone()) {
        Downloads::Poll();
        std::this_thread::sleep_for(1ms);
    }
    return download;
}

TEST(Downloads, FetchesPngAndJpegAtOnceAndFollowsRedirects) {
    const LoopbackServer server({{"/png", LoopbackServer::Ok(Fixture("red-blue.png"))},
                                 {"/jpeg", LoopbackServer::Ok(Fixture("green.jpg"))},
                                 {"/moved", LoopbackServer::RedirectTo("/jpeg")}});
    // Started first but finished last: it shares the polling done for the redirected JPEG.
    const Download first(server.Url("/png"));
    const auto jpeg = Finished(Download(server.Url("/moved"))).GetPicture();
    const auto png = Finished(first).GetPicture();
    ASSERT_TRUE(png && jpeg);
    // The picture is two pixels, red and then blue, each as four bytes of red, green, blue and
    // alpha.
    EXPECT_THAT(png->rgba, ElementsAre(255, 0, 0, 255, 0, 0, 255, 255));
    EXPECT_EQ(jpeg->width, 24);
    EXPECT_EQ(jpeg->height, 16);
    // JPEG loses some precision, so the green value of the first pixel is compared with a
    // tolerance of 3.
    EXPECT_NEAR(jpeg->rgba[1], 200, 3);
}

TEST(Downloads, EachRefusalSaysWhy) {
    const std::string png = Fixture("red-blue.png");
    const std::string local = "file://" TEST_FIXTURES "/red-blue.png";
    // In a PNG the width is the four bytes from offset 16, after the 8-byte signature and the
    // length and type of the first chunk; here they become 0x7fffffff, or 2147483647. The torn
    // copy keeps 45 bytes, enough for the 33 bytes of signature and header, so its size can be
    // read and the failure comes later.
    const LoopbackServer server(
        {{"/to-file", LoopbackServer::RedirectTo(local)},
         {"/circle", LoopbackServer::RedirectTo("/circle")},
         {"/long", LoopbackServer::Ok(png + std::string(5000, ' '))},
         {"/vast", LoopbackServer::Ok(std::string(png).replace(16, 4, "\x7f\xff\xff\xff"))},
         {"/wide", LoopbackServer::Ok(Fixture("green.jpg"))},
         {"/torn", LoopbackServer::Ok(png.substr(0, 45))},
         {"/page", LoopbackServer::Ok("<svg/>")}});
    const std::pair<std::string, const char*> cases[] = {
        {local, "not an http"},
        {"", "not an http"},
        {"https://a.example/" + std::string(Device::kLongestAddress, 'a'), "longer than 4096 bytes"},
        {"https://pictures.invalid/me.png", "does not exist"},
        {server.Url("/to-file"), "\"file\""},
        {server.Url("/circle"), "redirects"},
        {server.Url("/absent"), "404"},
        {server.Url("/long"), "larger than 4096 bytes"},
        {server.Url("/vast"), "2147483647 x 1 pixels"},
        {server.Url("/wide"), "24 x 16 pixels"},
        {server.Url("/torn"), "damaged"},
        {server.Url("/page"), "not a PNG or JPEG"},
    };
    for (const auto& [url, reason] : cases) {
        // The small limits make the cases cheap: 5000 added spaces pass 4096 bytes, and a width of
        // 24 passes a side of 20.
        const Download download = Finished(Download(url, {.bytes = 4096, .pictureSide = 20}));
        EXPECT_THAT(download.Error(), HasSubstr(reason)) << url;
        EXPECT_FALSE(download.GetPicture()) << url;
    }
}

TEST(Downloads, ASilentServerHoldsUpNothing) {
    const LoopbackServer server(LoopbackServer::Responses{{"/silent", ""}});
    const Download patient(server.Url("/silent"), {.time = 1h});
    {
        // This download is given up while it may still be running, because its handle goes out of
        // scope after a single poll. The next one must still reach its own time limit.
        const Download dropped(server.Url("/silent"));
        Downloads::Poll();
    }
    EXPECT_THAT(Finished(Download(server.Url("/silent"), {.time = 100ms})).Error(), HasSubstr("timed out"));
    // The hour-long wait is unaffected by its neighbours: neither the dropped download nor the one
    // that timed out ended it.
    EXPECT_FALSE(patient.IsDone());
}

TEST(Downloads, TakeTurnsToReceiveAndToDecode) {
    const LoopbackServer server({{"/silent", ""}, {"/png", LoopbackServer::Ok(Fixture("red-blue.png"))}});
    std::vector<std::unique_ptr<Download>> silent;
    // Fills all the receiving places with requests that get no answer for an hour, so the pictures
    // behind them have to queue.
    for (int i = 0; i < Downloads::kMostReceiving; ++i)
        silent.push_back(std::make_unique<Download>(server.Url("/silent"), Downloads::Limits{.time = 1h}));
    std::vector<Download> pictures;
    for (int i = 0; i < 3 * Downloads::kMostDecoding; ++i) pictures.emplace_back(server.Url("/png"));
    for (int poll = 0; poll < 50; ++poll) {
        Downloads::Poll();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_FALSE(pictures[0].IsDone());
    EXPECT_EQ(Downloads::Now().receiving, Downloads::kMostReceiving);
    // Destroying the handles frees their places, and the waiting pictures can start.
    silent.clear();
    int mostDecoding = 0;
    while (!std::ranges::all_of(pictures, &Download::IsDone)) {
        Downloads::Poll();
        // Sampled after each poll. The highest value has to be above zero, or the check of the
        // limit would have observed nothing.
        mostDecoding = std::max(mostDecoding, Downloads::Now().decoding);
        EXPECT_LE(Downloads::Now().receiving, Downloads::kMostReceiving);
    }
    EXPECT_THAT(mostDecoding, testing::AllOf(testing::Gt(0), testing::Le(Downloads::kMostDecoding)));
    for (const Download& picture : pictures) EXPECT_TRUE(picture.GetPicture());
}

TEST(Device, OnlyWebAddressesReachTheBrowser) {
    const test::LogCapture log;
    std::vector<std::string> opened;
    Device::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // The address is longer than the limit by the length of its prefix, although its form is
    // otherwise valid.
    const std::string tooLong = "https://a.example/" + std::string(Device::kLongestAddress, 'b');
    for (const char* url : {"https://a.example/b?c=d", "file:///etc/passwd", "--help", "http://a.example/ b",
                            "http://a.example/\x7f", tooLong.c_str()}) {
        Device::OpenUrl(url);
    }
    // The opener refers to the local list, so it must be replaced before the test ends.
    Device::SetUrlOpener({});
    EXPECT_THAT(opened, ElementsAre("https://a.example/b?c=d"));
    // Five of the six addresses are refused, each with one logged error: a file address, an
    // option-like word, one with a space, one with a control character and the long one.
    EXPECT_EQ(log.errors.size(), 5u);
}

}  // namespace
}  // namespace engine
