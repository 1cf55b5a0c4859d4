/*
 * Polls a download once per frame inside a coroutine and hands the finished picture to a callback.
 * The variant for an Image is the same coroutine with a callback that sets the sprite.
 */
#include "screens/WebPicture.h"

#include "engine/host/Downloads.h"

namespace game {

Routine FetchPicture(std::string url, std::function<void(Sprite)> use, std::string noPicture) {
    const Download download(url);
    while (!download.IsDone()) co_await NextFrame{};
    if (download.GetPicture()) {
        use(Sprite(download.GetPicture()));
    } else if (download.IsReceived() && !noPicture.empty()) {
        Log::Info("{}", noPicture);
    } else {
        Log::Info("error :{}", download.Error());
    }
}

Routine FetchPictureInto(std::string url, Ref<Image> image) {
    return FetchPicture(std::move(url), [image](Sprite picture) {
        // Tested on arrival, because frames pass while the download runs.
        if (!image) return Log::Info("error : load head image failed");
        image->sprite = picture;
    });
}

}  // namespace game
