#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/render/Picture.h"

namespace engine {

namespace Downloads {

struct Limits {
    std::chrono::milliseconds time{15'000};
    size_t bytes = 2 << 20;
    int pictureSide = 2048;
    int redirects = 5;
};

/// At most this many are received at once, and the rest wait their turn, so that a screen full of faces
/// cannot open a connection for each.
inline constexpr int kMostReceiving = 6;
/// At most this many pictures are decoded at once, each on a thread of its own.
inline constexpr int kMostDecoding = 2;

/// Moves every download along without blocking. The frame loop calls this once a frame.
void Poll();

/// How many downloads are at each stage now.
struct Activity {
    int waiting = 0;
    int receiving = 0;
    int decoding = 0;
};
Activity Now();

struct Transfer;

}  // namespace Downloads

/// A PNG or JPEG picture on its way from an http or https address. Dropping it cancels the download.
///
///     Download download(url);
///     while (!download.IsDone()) co_await NextFrame{};
class Download {
public:
    explicit Download(const std::string& url, const Downloads::Limits& limits = {});

    bool IsDone() const;
    /// Why it failed; empty while it runs and after a success.
    const std::string& Error() const;
    /// The whole file has arrived: a failure after that lies in the file, which is no picture of ours.
    bool IsReceived() const;
    /// Null while it runs and after a failure.
    std::shared_ptr<const Picture> GetPicture() const;

private:
    std::shared_ptr<Downloads::Transfer> transfer_;
};

}  // namespace engine
