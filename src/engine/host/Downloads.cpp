/*
 * Fetches pictures with libcurl and decodes them, one `Transfer` for each accepted address. A
 * `Download` shares its transfer with the list `running`, and `Poll` drives that list: it drops
 * what is finished or abandoned, connects waiting transfers, lets curl receive, starts decoders
 * and collects their pictures. The decoder's thread works on bytes moved out of the transfer and
 * touches none of its fields, so nothing here is locked. That holds only while downloads are made,
 * dropped and polled on one thread.
 */
#include "engine/host/Downloads.h"

#include <SDL_thread.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <future>
#include <vector>

#include "engine/host/Device.h"
#include "engine/host/UntrustedPicture.h"

namespace engine {
namespace Downloads {
namespace {

// Applied to the first request and to redirects alike, so that a server cannot send the transfer
// on to another scheme, such as a local file.
constexpr const char* kProtocols = "http,https";

/// Shared by the running transfers, and closed with the last of them.
std::shared_ptr<CURLM> SharedMulti() {
    static std::weak_ptr<CURLM> current;
    std::shared_ptr<CURLM> multi = current.lock();
    if (!multi) current = multi = std::shared_ptr<CURLM>(curl_multi_init(), curl_multi_cleanup);
    return multi;
}

/// Names under ".invalid" are reserved never to resolve (RFC 6761), so no name server is asked about them.
bool HasReservedHost(const std::string& address) {
    // curl's own parser picks out the host, so a port or path behind it does not disturb the test.
    // An address it cannot parse leaves `host` null and counts as not reserved.
    const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0);
    curl_url_get(url.get(), CURLUPART_HOST, &host, 0);
    const bool isReserved = host && std::string_view(host).ends_with(".invalid");
    curl_free(host);
    return isReserved;
}

// Takes the file by value, so the thread owns its bytes even if the transfer changes meanwhile.
Picture DecodeOnOwnThread(std::string file, int maxSide) {
    // SDL keeps an error message for each thread, and by itself frees only those of threads that it made.
    struct Tidy {
        // Runs after the result is built and also when decoding throws, by which time the message
        // from SDL has been copied into the exception.
        ~Tidy() { SDL_TLSCleanup(); }
    } tidy;
    return DecodeUntrustedPicture(file, maxSide);
}

}  // namespace

/// Waits for its turn, receives on the main thread, a little each frame, waits again, and then decodes on a
/// thread of its own.
struct Transfer {
    enum class Stage { waiting, receiving, received, decoding };

    explicit Transfer(const Limits& transferLimits) : limits(transferLimits) {}
    // curl holds raw pointers to this object and to `curlMessage`, so it must let go of them
    // before the fields are destroyed.
    ~Transfer() { Disconnect(); }

    bool IsDone() const { return picture || !error.empty(); }
    // A finished transfer keeps its last stage but is at none of them here, which frees its slot
    // at once.
    bool Is(Stage inStage) const { return !IsDone() && stage == inStage; }

    void Connect() {
        stage = Stage::receiving;
        multi = SharedMulti();
        request.reset(curl_easy_init());
        // `curl_easy_setopt` is variadic and converts nothing, so numbers must arrive as `long`;
        // hence the casts and the `1L`.
        const auto set = [this](CURLoption option, auto value) {
            curl_easy_setopt(request.get(), option, value);
        };
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, static_cast<long>(limits.redirects));
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
        set(CURLOPT_FAILONERROR, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // Or cancelling would wait for a slow name look-up.
        set(CURLOPT_ERRORBUFFER, curlMessage);
        set(CURLOPT_WRITEFUNCTION, &Receive);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_PRIVATE, this);
        // A failure here ends the transfer, and `TakeTurns` then gives the slot to the next one.
        if (curl_multi_add_handle(multi.get(), request.get()) != CURLM_OK) error = "cannot start a download";
    }

    // The request leaves the multi handle before it is freed, and the multi handle is let go last.
    // A second call does nothing, since `request` is empty by then.
    void Disconnect() {
        if (request) curl_multi_remove_handle(multi.get(), request.get());
        request.reset();
        multi.reset();
    }

    static size_t Receive(char* data, size_t, size_t size, void* context) {
        Transfer& transfer = *static_cast<Transfer*>(context);
        // Tested before appending, so `body` never outgrows the limit: with the default of
        // 2,097,152 bytes a file of just that size passes, and one byte more stops the transfer
        // with `CURLE_WRITE_ERROR`.
        if (transfer.body.size() + size > transfer.limits.bytes) return CURL_WRITEFUNC_ERROR;
        transfer.body.append(data, size);
        return size;
    }

    void FinishReceiving(CURLcode result) {
        Disconnect();
        if (result == CURLE_OK) {
            stage = Stage::received;
            isReceived = true;
        } else if (result == CURLE_WRITE_ERROR) {
            error = fmt::format("the file is larger than {} bytes", limits.bytes);
        } else {
            error = *curlMessage ? curlMessage : curl_easy_strerror(result);
        }
    }

    void Decode() {
        stage = Stage::decoding;
        // The launch policy matters: a deferred task would never report ready to the polling in
        // `CollectPicture`.
        decoding = std::async(std::launch::async, DecodeOnOwnThread, std::move(body), limits.pictureSide);
    }

    void CollectPicture() {
        // The future is invalid before `Decode` and again after `get`, so a picture is collected
        // once.
        if (!decoding.valid() || decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        try {
            picture = std::make_shared<const Picture>(decoding.get());
        } catch (const std::runtime_error& failure) {
            error = failure.what();
        }
    }

    std::string url;
    Limits limits;
    Stage stage = Stage::waiting;
    std::shared_ptr<CURLM> multi;
    std::unique_ptr<CURL, void (*)(CURL*)> request{nullptr, curl_easy_cleanup};
    char curlMessage[CURL_ERROR_SIZE] = {};
    std::string body;
    std::future<Picture> decoding;
    std::shared_ptr<const Picture> picture;
    std::string error;
    bool isReceived = false;
};

namespace {

using Stage = Transfer::Stage;

/// In the order they were asked for, which is the order of their turns.
std::vector<std::shared_ptr<Transfer>> running;

int CountAt(Stage stage) {
    return static_cast<int>(
        std::ranges::count_if(running, [&](const auto& transfer) { return transfer->Is(stage); }));
}

/// Moves waiting transfers from `from` to the next stage while fewer than `most` are beyond it.
void TakeTurns(Stage from, Stage to, int most, void (Transfer::*advance)()) {
    // With `most` 6, four receiving and five waiting, two are advanced. One that fails on the way
    // is not counted as busy, so the loop tries another.
    for (int busy = CountAt(to); busy < most;) {
        const auto next =
            std::ranges::find_if(running, [&](const auto& transfer) { return transfer->Is(from); });
        if (next == running.end()) return;
        ((**next).*advance)();
        busy += (**next).Is(to);
    }
}

void ReceiveAll() {
    // Held here because `FinishReceiving` drops the transfer's share, which may be the last, while
    // the loop still reads from the handle.
    const std::shared_ptr<CURLM> multi = SharedMulti();
    int remaining = 0;
    curl_multi_perform(multi.get(), &remaining);
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &remaining)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The result is passed by value: removing the request inside the call invalidates
        // `message`.
        transfer->FinishReceiving(message->data.result);
    }
}

}  // namespace

void Poll() {
    // An abandoned transfer that is being decoded stays until that ends: dropping it would wait for its
    // thread.
    std::erase_if(running, [](const std::shared_ptr<Transfer>& transfer) {
        // A use count of 1 means that only `running` still holds the transfer, so its `Download`
        // is gone.
        return transfer->IsDone() || (transfer.use_count() == 1 && !transfer->decoding.valid());
    });
    if (running.empty()) return;
    TakeTurns(Stage::waiting, Stage::receiving, kMostReceiving, &Transfer::Connect);
    ReceiveAll();
    TakeTurns(Stage::received, Stage::decoding, kMostDecoding, &Transfer::Decode);
    for (const auto& transfer : running) transfer->CollectPicture();
}

Activity Now() {
    // Received files count as waiting too, since they wait for a decoder.
    return {.waiting = CountAt(Stage::waiting) + CountAt(Stage::received),
            .receiving = CountAt(Stage::receiving),
            .decoding = CountAt(Stage::decoding)};
}

}  // namespace Downloads

Download::Download(const std::string& url, const Downloads::Limits& limits)
    : transfer_(std::make_shared<Downloads::Transfer>(limits)) {
    // The length is tested first, so nothing parses an oversized address. A refused download never
    // enters `running`; its error makes it done from the start.
    if (url.size() > Device::kLongestAddress) {
        transfer_->error = fmt::format("the address is longer than {} bytes", Device::kLongestAddress);
    } else if (!Device::IsWebAddress(url)) {
        transfer_->error = "not an http or https address";
    } else if (Downloads::HasReservedHost(url)) {
        transfer_->error = "the host does not exist";
    } else {
        transfer_->url = url;
        Downloads::running.push_back(transfer_);
    }
}

bool Download::IsDone() const {
    return transfer_->IsDone();
}

const std::string& Download::Error() const {
    return transfer_->error;
}

bool Download::IsReceived() const {
    return transfer_->isReceived;
}

std::shared_ptr<const Picture> Download::GetPicture() const {
    return transfer_->picture;
}

}  // namespace engine
