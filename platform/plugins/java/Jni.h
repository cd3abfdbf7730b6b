#pragma once

#include "plugins/Peer.h"

#include <jni.h>

/// What the native entry and the Java peer share.
namespace plugins::jni {

/// Releases every local reference that is made while it lives.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv& java) : java_(java) { java_.PushLocalFrame(Capacity); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() { java_.PopLocalFrame(nullptr); }

private:
    static constexpr int Capacity = 32;

    JNIEnv& java_;
};

/// Whether a Java exception was pending. None is afterwards.
bool caught(JNIEnv& java);

/// A null string is the empty text.
std::string toText(JNIEnv& java, jobject string);
jobject toString(JNIEnv& java, const std::string& text);
jobject toHashtable(JNIEnv& java, const StringMap& map);

} // namespace plugins::jni
