/*
 * Carries plugin calls into Java objects through JNI, and their replies back. setJavaVm() comes
 * first: it makes the manager build its peers here and binds the two native functions that Java
 * replies through. A call derives the Java signature from the kinds of its parameters and of the
 * zero result, looks the method up, converts the arguments and invokes it. A call that fails
 * leaves the zero. Local references are kept in short frames, and a peer holds a global one to its
 * object.
 */
#include "plugins/java/JavaPeer.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "plugins/Manager.h"
#include "plugins/java/Jni.h"

#include <array>

namespace plugins {
namespace {

const std::string Package = "vorlisk/plugins/";

/// In the order of the alternatives of Parameter and of Result.
constexpr std::array ParameterTypes{"Z", "I", "J", "Ljava/lang/String;", "Ljava/util/Hashtable;"};
constexpr std::array ResultTypes{"V", "Z", "I", "F", "Ljava/lang/String;"};
// These compare only the lengths; the order has to be kept by hand.
static_assert(ParameterTypes.size() == std::variant_size_v<Parameter>);
static_assert(ResultTypes.size() == std::variant_size_v<Result>);

/// Null on a thread that Java doesn't know, and once the VM has shut down.
JNIEnv* environmentOf(JavaVM& vm) {
    void* java = nullptr;
    vm.GetEnv(&java, JNI_VERSION_1_6);
    return static_cast<JNIEnv*>(java);
}

// A map and a handle without a result, as in share, give "(Ljava/util/Hashtable;J)V".
std::string signatureOf(const Parameters& parameters, const Result& result) {
    std::string signature = "(";
    for (const Parameter& parameter : parameters) {
        signature += ParameterTypes[parameter.index()];
    }
    return signature + ')' + ResultTypes[result.index()];
}

// Fills the union member that the signature's letter calls for. Texts and maps become local
// references, so the caller needs an open frame to free them.
struct ToJava {
    JNIEnv& java;

    jvalue operator()(bool flag) const { return {.z = flag}; }
    jvalue operator()(int number) const { return {.i = number}; }
    jvalue operator()(std::int64_t number) const { return {.j = number}; }
    jvalue operator()(const std::string& text) const { return {.l = jni::toString(java, text)}; }
    jvalue operator()(const StringMap& map) const { return {.l = jni::toHashtable(java, map)}; }
};

// Visited with the zero result, whose kind picks the JNI function; its value is ignored.
struct Invoke {
    JNIEnv& java;
    jobject object;
    jmethodID method;
    const jvalue* arguments;

    Result operator()(std::monostate) const {
        java.CallVoidMethodA(object, method, arguments);
        return {};
    }
    Result operator()(bool) const {
        // Compared with 0 to get a bool, because a bare jboolean would land in Result as an int.
        return java.CallBooleanMethodA(object, method, arguments) != 0;
    }
    Result operator()(int) const { return java.CallIntMethodA(object, method, arguments); }
    Result operator()(float) const { return java.CallFloatMethodA(object, method, arguments); }
    Result operator()(const std::string&) const {
        const jobject string = java.CallObjectMethodA(object, method, arguments);
        // A reference returned with an exception pending must not be used. The check leaves the
        // exception pending, for call() to deal with.
        return jni::toText(java, java.ExceptionCheck() ? nullptr : string);
    }
};

std::unique_ptr<Peer> makeJavaPeer(JavaVM& vm, const std::string& name) {
    JNIEnv* java = environmentOf(vm);
    if (!ENGINE_ASSERT(java)) {
        return nullptr;
    }
    const jni::LocalFrame frame(*java);
    // Each step runs only if the one before it worked, since JNI allows few calls while an
    // exception is pending. One check at the end covers them all.
    const jclass type = java->FindClass((Package + name).c_str());
    const jmethodID constructor = type ? java->GetMethodID(type, "<init>", "()V") : nullptr;
    const jobject object = constructor ? java->NewObject(type, constructor) : nullptr;
    return jni::caught(*java) ? nullptr : std::make_unique<JavaPeer>(vm, object);
}

void report(JNIEnv* java, jclass, jstring plugin, jint code, jstring message) {
    replies().report(jni::toText(*java, plugin), code, jni::toText(*java, message));
}

void deliver(JNIEnv* java, jclass, jlong handle, jint code, jobjectArray keysAndValues,
             jstring message) {
    const auto textAt = [&](jsize index) {
        // A frame for each text, so that a long array doesn't pile up local references.
        const jni::LocalFrame frame(*java);
        return jni::toText(*java, java->GetObjectArrayElement(keysAndValues, index));
    };
    StringMap details;
    // Keys and values alternate. Of five elements, the pairs 0-1 and 2-3 are read and the last is
    // left out.
    for (jsize index = 0; index + 1 < java->GetArrayLength(keysAndValues); index += 2) {
        details[textAt(index)] = textAt(index + 1);
    }
    replies().answer(handle, code, std::move(details), jni::toText(*java, message));
}

JNINativeMethod native(const char* name, const char* signature, auto* function) {
    // The cast drops the function's type, so the compiler can't check it against the signature.
    return {const_cast<char*>(name), const_cast<char*>(signature),
            reinterpret_cast<void*>(function)};
}

} // namespace

// Must run on a thread that Java knows, and before the first plugin is loaded. The VM is kept by
// reference.
void setJavaVm(JavaVM& vm) {
    manager().setPeerFactory([&vm](const std::string& name) { return makeJavaPeer(vm, name); });

    JNIEnv& java = *environmentOf(vm);
    const jni::LocalFrame frame(java);
    const std::array natives{
        native("report", "(Ljava/lang/String;ILjava/lang/String;)V", report),
        native("deliver", "(JI[Ljava/lang/String;Ljava/lang/String;)V", deliver)};
    if (const jclass type = java.FindClass((Package + "Replies").c_str())) {
        java.RegisterNatives(type, natives.data(), natives.size());
    }
    if (jni::caught(java)) {
        engine::log::error("Cannot bind the Java class %sReplies", Package);
    }
}

// The object arrives as a local reference that ends with the caller's frame, so the peer needs a
// global one.
JavaPeer::JavaPeer(JavaVM& vm, jobject object)
    : vm_(vm), object_(environmentOf(vm)->NewGlobalRef(object)) {}

JavaPeer::~JavaPeer() {
    if (JNIEnv* java = environmentOf(vm_)) {
        java->DeleteGlobalRef(object_);
    }
}

jmethodID JavaPeer::find(JNIEnv& java, const std::string& method,
                         const std::string& signature) const {
    const jni::LocalFrame frame(java);
    // A method ID is not a reference, so it stays usable after the frame closes.
    const jmethodID id =
        java.GetMethodID(java.GetObjectClass(object_), method.c_str(), signature.c_str());
    return jni::caught(java) ? nullptr : id;
}

bool JavaPeer::hasMethod(const std::string& method, const std::string& signature) {
    JNIEnv* java = environmentOf(vm_);
    return ENGINE_ASSERT(java) && find(*java, method, signature);
}

void JavaPeer::call(const std::string& method, const Parameters& parameters, Result& result) {
    JNIEnv* java = environmentOf(vm_);
    if (!ENGINE_ASSERT(java)) {
        return;
    }
    const std::string signature = signatureOf(parameters, result);
    const jmethodID id = find(*java, method, signature);
    if (!id) {
        engine::log::error("Missing Java method: %s%s", method, signature);
        return;
    }
    // Opened before the arguments are made, so that it frees their texts and maps on return.
    const jni::LocalFrame frame(*java);
    std::vector<jvalue> arguments;
    for (const Parameter& parameter : parameters) {
        arguments.push_back(std::visit(ToJava{*java}, parameter));
    }
    Result returned = std::visit(Invoke{*java, object_, id, arguments.data()}, result);
    // After an exception the returned value means nothing, so the caller's zero stays.
    if (jni::caught(*java)) {
        engine::log::error("The Java method %s threw an exception", method);
    } else {
        result = std::move(returned);
    }
}

} // namespace plugins
