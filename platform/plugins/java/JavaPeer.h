#pragma once

#include "plugins/Peer.h"

#include <jni.h>

namespace plugins {

/// From here on a plugin's peer is an object of the Java class vorlisk.plugins.NAME, and a plugin
/// without such a class fails to load.
void setJavaVm(JavaVM& vm);

/// Calls the methods of a Java object. The kinds of the parameters and of the result make the
/// signature. A method that is missing or throws is one logged error, and yields nothing.
class JavaPeer final : public Peer {
public:
    JavaPeer(JavaVM& vm, jobject object);
    JavaPeer(const JavaPeer&) = delete;
    JavaPeer& operator=(const JavaPeer&) = delete;
    ~JavaPeer() override;

    void call(const std::string& method, const Parameters& parameters, Result& result) override;
    bool hasMethod(const std::string& method, const std::string& signature) override;

private:
    jmethodID find(JNIEnv& java, const std::string& method, const std::string& signature) const;

    JavaVM& vm_;
    jobject object_;
};

} // namespace plugins
