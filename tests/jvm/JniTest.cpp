/*
 * Tests the JNI bridge against a real JVM running inside the test process. SetUp connects the
 * bridge to a Java helper class; calls go out through Android::Call and Android::Query, and the
 * helper's answers queue up until TakeReplies drains them. Failures on the Java side show up as a
 * false result and a line in the captured log.
 */
#include "engine/host/Jni.h"

#include <gmock/gmock.h>
#include <jni.h>

#include <map>
#include <thread>

#include "engine/host/Android.h"
#include "support/Harness.h"

// The JVM never frees its own memory, and it handles segmentation faults as part of its normal work.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0:handle_segv=0";
}

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kHelper = "standin.HelperStandIn";

/// A process can start only one JVM. This one aborts on any misuse of JNI, and has little room for leaks.
JNIEnv* Java() {
    // Runs once, at the first call. If the JVM cannot start, the result is null and SetUp stops
    // the test. A JNIEnv is valid only on the thread that created it, so tests call from that
    // thread.
    static JNIEnv* const env = [] {
        char classPath[] = "-Djava.class.path=" STAND_IN_JAR, checks[] = "-Xcheck:jni", heap[] = "-Xmx32m";
        JavaVMOption options[] = {{classPath}, {checks}, {heap}};
        JavaVMInitArgs arguments{JNI_VERSION_1_6, std::size(options), options};
        JavaVM* machine = nullptr;
        void* created = nullptr;
        JNI_CreateJavaVM(&machine, &created, &arguments);
        return static_cast<JNIEnv*>(created);
    }();
    return env;
}

// Empties the queue and joins each reply as object.method:text, such as "Bridge.OnAd:-5".
std::vector<std::string> TakeReplies() {
    std::vector<std::string> lines;
    for (const auto& [object, method, text, refusedBytes] : Android::TakeReplies())
        lines.push_back(object + "." + method + ":" + text);
    return lines;
}

class JniTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Java());
        ASSERT_TRUE(Jni::Connect(Java(), kHelper));
    }

    // Built before SetUp runs, so errors from connecting are captured too.
    test::LogCapture log;
};

TEST_F(JniTest, ArgumentsChooseTheOverloadAndCrossUnchanged) {
    EXPECT_TRUE(Android::Call(kHelper, "onAdEvent", {-5}));
    Android::Call(kHelper, "onAdEvent", {6, 1, 2, 3, 4});
    // The helper answers with the text's length, 4 code points. In UTF-16 the bow takes two units,
    // which would make 5.
    Android::Call(kHelper, "onPlayEvent", {13, "Zoë🏹", 250});
    Android::Call(kHelper, "onPlayEvent", {10, "", 0});
    Android::Call(kHelper, "replyWithNull");
    EXPECT_THAT(TakeReplies(),
                ElementsAre("Bridge.OnAd:-5", "Bridge.OnAd:6 1 2 3 4", "Bridge.OnPlay:13 Zoë🏹 4 250",
                            "Bridge.OnPlay:10  0 0", "Bridge.OnNull:"));
    EXPECT_TRUE(Android::Query(kHelper, "yes"));
    EXPECT_FALSE(Android::Query(kHelper, "no"));
    EXPECT_THAT(log.errors, ElementsAre());
}

TEST_F(JniTest, AnExceptionIsReportedAndCleared) {
    EXPECT_FALSE(Android::Call(kHelper, "fail"));
    EXPECT_FALSE(Android::Query(kHelper, "failToAnswer"));
    EXPECT_FALSE(Android::Call(kHelper, "onAdEvent", {"wrong type"}));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("the store is closed"), HasSubstr("no idea"),
                                        HasSubstr("NoSuchMethodError")));
    // A JNI call made with an exception still pending is misuse, so this answer proves that the
    // last one was cleared.
    EXPECT_TRUE(Android::Query(kHelper, "yes"));
}

TEST_F(JniTest, AMissingHelperLeavesThePlatformAndroid) {
    // Undoes the connection from SetUp. Connecting and calling then fail separately, hence two
    // errors.
    Android::SetBackend(nullptr);
    EXPECT_FALSE(Jni::Connect(Java(), "standin.Absent"));
    EXPECT_TRUE(Android::IsAndroid());
    EXPECT_FALSE(Android::Call("standin.Absent", "onAdEvent", {0}));
    EXPECT_THAT(log.errors,
                ElementsAre(HasSubstr("NoClassDefFoundError"), HasSubstr("NoClassDefFoundError")));
}

TEST_F(JniTest, CallsReleaseTheirReferences) {
    const Android::Arguments megabyte = {std::string(1 << 20, 'x')};
    // 100 calls of 1 MiB each pass through a 32 MiB heap, which works only if each string can be
    // collected after its call.
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(Android::Call(kHelper, "ignore", megabyte));
}

TEST_F(JniTest, RepliesFromManyThreadsAllArriveInOrder) {
    constexpr int kThreads = 4, kRepliesEach = 500;
    ASSERT_TRUE(Android::Call(kHelper, "replyFromThreads", {kThreads, kRepliesEach}));
    // The next number expected for each method name, starting at 0. Order is checked within a
    // name, not between names, as threads may interleave. The loop ends after 4 * 500 = 2000
    // replies.
    std::map<std::string, int> next;
    for (int received = 0; received < kThreads * kRepliesEach; std::this_thread::yield()) {
        for (const Android::Reply& reply : Android::TakeReplies()) {
            ASSERT_EQ(reply.text, std::to_string(next[reply.method]++));
            ++received;
        }
    }
}

}  // namespace
}  // namespace engine
