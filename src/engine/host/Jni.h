#pragma once

#include <string_view>

namespace engine::Jni {

/// Makes the platform Android, with calls carried by JNI. `environment` is the `JNIEnv*` of the game's thread
/// (on a device, what `SDL_AndroidGetJNIEnv` returns). Java replies, from any thread, through this method of
/// `replyClass`:
///
///     static native void postReply(String object, String method, String text);
///
/// False, with an error in the log, if there is no such method. The platform is Android all the same.
bool Connect(void* environment, std::string_view replyClass);

}  // namespace engine::Jni
