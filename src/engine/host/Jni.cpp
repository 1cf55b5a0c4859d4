/*
 * Carries calls from the engine to static Java methods and replies from Java back to the engine.
 * `Connect` installs a `JniBackend` for outgoing calls and registers `PostReply` as the native
 * method for incoming ones. Both directions work inside a `Visit`, which bounds the life of Java
 * references and checks for exceptions after JNI calls. A `JNIEnv` belongs to one thread, so the
 * backend must be used on the thread whose environment `Connect` got, while `PostReply` uses the
 * one Java hands it.
 */
#include "engine/host/Jni.h"

#include <jni.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/host/Android.h"

namespace engine::Jni {
namespace {

constexpr const char* kStringType = "Ljava/lang/String;";

/// One visit to Java. It releases every reference it made when it ends, however it ends, and turns a Java
/// exception into a `std::runtime_error`.
class Visit {
public:
    explicit Visit(JNIEnv* env) : env_(env) {
        constexpr int kExpectedReferences = 32;
        // If this fails, `Check` throws from the constructor, the destructor does not run, and no
        // frame is popped that was never pushed.
        env_->PushLocalFrame(kExpectedReferences);
        Check();
    }
    ~Visit() { env_->PopLocalFrame(nullptr); }
    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;

    void Check() {
        const jthrowable exception = env_->ExceptionOccurred();
        if (!exception) return;
        // Cleared before `Describe`, because JNI forbids most calls while an exception is pending.
        env_->ExceptionClear();
        throw std::runtime_error(Describe(exception));
    }

    // The argument is a JNI call that has already run, so its exception surfaces before the result
    // can be used.
    template <class T>
    T Checked(T result) {
        Check();
        return result;
    }

    jclass Class(std::string_view dottedName) {
        std::string name(dottedName);
        // JNI wants slashes: "java.lang.String" becomes "java/lang/String".
        std::ranges::replace(name, '.', '/');
        return Checked(env_->FindClass(name.c_str()));
    }

    jmethodID StaticMethod(jclass type, std::string_view name, const std::string& signature) {
        return Checked(env_->GetStaticMethodID(type, std::string(name).c_str(), signature.c_str()));
    }

    // Texts cross as bytes, because JNI's own "UTF" is not UTF-8: it garbles the emoji in a player's name.

    jobject ToJava(const std::string& text) {
        const auto size = static_cast<jsize>(text.size());
        const jbyteArray bytes = Checked(env_->NewByteArray(size));
        env_->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
        const jclass type = Class("java.lang.String");
        // The constructor `String(byte[], String)` decodes the bytes by the named charset.
        const jmethodID constructor = Checked(env_->GetMethodID(type, "<init>", "([BLjava/lang/String;)V"));
        return Checked(env_->NewObject(type, constructor, bytes, Utf8()));
    }

    std::string FromJava(jobject string) {
        // A null string from Java arrives as an empty one, so the two cannot be told apart
        // afterwards.
        if (!string) return {};
        const jmethodID getBytes = Method(string, "getBytes", "(Ljava/lang/String;)[B");
        const auto bytes = static_cast<jbyteArray>(Checked(env_->CallObjectMethod(string, getBytes, Utf8())));
        const jsize size = env_->GetArrayLength(bytes);
        std::string text(size, '\0');
        env_->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(text.data()));
        return text;
    }

private:
    jstring Utf8() { return Checked(env_->NewStringUTF("UTF-8")); }

    jmethodID Method(jobject object, const char* name, const char* signature) {
        return Checked(env_->GetMethodID(env_->GetObjectClass(object), name, signature));
    }

    std::string Describe(jthrowable exception) {
        const jobject text =
            env_->CallObjectMethod(exception, Method(exception, "toString", "()Ljava/lang/String;"));
        // `toString` may itself throw. That second exception is cleared as well, and a fixed text
        // stands in for the description.
        if (!env_->ExceptionCheck()) return FromJava(text);
        env_->ExceptionClear();
        return "a Java exception";
    }

    JNIEnv* env_;
};

class JniBackend final : public Android::Backend {
public:
    explicit JniBackend(JNIEnv* env) : env_(env) {}

    // Builds the method's signature from the arguments: an int and a string give
    // "(ILjava/lang/String;)V". Java finds a method only by its exact signature, so a mismatch
    // ends in a `std::runtime_error`. The strings in `values` are references of `visit`, which
    // outlives the call.
    void Call(std::string_view className, std::string_view method,
              const Android::Arguments& arguments) override {
        Visit visit(env_);
        std::string parameters;
        std::vector<jvalue> values;
        for (const Android::Argument& argument : arguments) {
            if (const int* number = std::get_if<int>(&argument)) {
                parameters += 'I';
                values.push_back({.i = *number});
            } else {
                parameters += kStringType;
                values.push_back({.l = visit.ToJava(std::get<std::string>(argument))});
            }
        }
        const jclass type = visit.Class(className);
        env_->CallStaticVoidMethodA(type, visit.StaticMethod(type, method, "(" + parameters + ")V"),
                                    values.data());
        // The call returns nothing that `Checked` could wrap, so the exception is looked for
        // separately.
        visit.Check();
    }

    bool Query(std::string_view className, std::string_view method) override {
        Visit visit(env_);
        const jclass type = visit.Class(className);
        return visit.Checked(env_->CallStaticBooleanMethod(type, visit.StaticMethod(type, method, "()Z")));
    }

private:
    JNIEnv* env_;
};

/// Runs on whichever thread Java replies from. No C++ exception may unwind into Java.
void JNICALL PostReply(JNIEnv* env, jclass, jstring object, jstring method, jstring text) {
    try {
        Visit visit(env);
        Android::PostReply(visit.FromJava(object), visit.FromJava(method), visit.FromJava(text));
    } catch (const std::exception& error) {
        // By now `visit` has ended and its frame is popped. The new exception stays pending, and
        // Java sees it when this function returns.
        env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), error.what());
    }
}

}  // namespace

bool Connect(void* environment, std::string_view replyClass) {
    auto* env = static_cast<JNIEnv*>(environment);
    // Installed before anything can fail, so outgoing calls work even when the reply method is not
    // found.
    Android::SetBackend(std::make_shared<JniBackend>(env));
    try {
        // Arrays rather than literals, because some JNI headers declare these fields as plain
        // `char*`.
        char name[] = "postReply";
        char signature[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
        const JNINativeMethod native{name, signature, reinterpret_cast<void*>(&PostReply)};
        Visit visit(env);
        visit.Checked(env->RegisterNatives(visit.Class(replyClass), &native, 1));
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("No replies can come from {}: {}", replyClass, error.what());
        return false;
    }
}

}  // namespace engine::Jni
