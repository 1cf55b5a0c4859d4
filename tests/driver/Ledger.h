#pragma once

#include <string>
#include <string_view>

namespace test {

/// What the game asked the Android side to sell and to show, what came back, and what the game paid for it,
/// as it reports each payment to its analytics. `Check` throws `DriverError` on a purchase or a video paid
/// more often than the game asked for one, a purchase that the store answered "1" and that was not paid, and
/// a video answered "1" whose gold or diamonds were not paid.
class Ledger {
public:
    /// Counts as asked for what waits already, and the videos of the save as seen before.
    Ledger();

    /// Notes an answer about to be posted. Nothing runs between the post and its delivery, so what waits now
    /// is what the answer will meet.
    void NoteAnswer(std::string_view method, std::string_view text);
    /// Notes a call to the Android side, as `engine::Android::Describe` writes its arguments.
    void Tally(std::string_view method, const std::string& arguments);
    void Check() const;

private:
    struct Count {
        int purchases = 0, videos = 0;
    };
    Count asked_, paid_;
    int videosCountedBefore_ = 0;
    /// Purchases whose first answer was "1", which must each be paid.
    int owedPurchases_ = 0;
    /// The number, among those asked for, of the last purchase that has had its answer; the same for videos.
    int answeredPurchase_ = 0, answeredVideo_ = 0;

    struct Money {
        int gold = 0, diamonds = 0;
    };
    /// What the videos answered "1" were to pay, and what videos paid.
    Money owedByVideos_, paidByVideos_;
};

}  // namespace test
