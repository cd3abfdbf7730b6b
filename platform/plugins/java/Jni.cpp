/*
 * Carries exceptions, texts and string maps between C++ and Java. Both text conversions name UTF-8
 * to Java's String class, so the JVM's default charset plays no part. The objects that toString
 * and toHashtable return are local references, which live only as long as the caller's local
 * frame.
 */
#include "plugins/java/Jni.h"

namespace plugins::jni {

bool caught(JNIEnv& java) {
    // The check has to come before the clearing, which would erase the answer.
    const bool pending = java.ExceptionCheck();
    java.ExceptionClear();
    return pending;
}

// Texts cross as bytes, because JNI's own "UTF" is a dialect that garbles characters such as emoji.

std::string toText(JNIEnv& java, jobject string) {
    if (!string) {
        return {};
    }
    const LocalFrame frame(java);
    const jmethodID getBytes =
        java.GetMethodID(java.GetObjectClass(string), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(
        java.CallObjectMethod(string, getBytes, java.NewStringUTF("UTF-8")));
    // When getBytes has thrown there is no array to measure, so the text is empty.
    if (caught(java)) {
        return {};
    }
    const jsize length = java.GetArrayLength(bytes);
    std::string text(static_cast<std::size_t>(length), '\0');
    java.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(text.data()));
    return text;
}

jobject toString(JNIEnv& java, const std::string& text) {
    const auto length = static_cast<jsize>(text.size());
    const jbyteArray bytes = java.NewByteArray(length);
    java.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    const jclass type = java.FindClass("java/lang/String");
    return java.NewObject(type, java.GetMethodID(type, "<init>", "([BLjava/lang/String;)V"), bytes,
                          java.NewStringUTF("UTF-8"));
}

jobject toHashtable(JNIEnv& java, const StringMap& map) {
    const jclass type = java.FindClass("java/util/Hashtable");
    const jobject table = java.NewObject(type, java.GetMethodID(type, "<init>", "()V"));
    const jmethodID put =
        java.GetMethodID(type, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    for (const auto& [key, value] : map) {
        // The table was made outside this frame and outlives it, while each entry's strings and
        // arrays are released before the next, however large the map.
        const LocalFrame frame(java);
        java.CallObjectMethod(table, put, toString(java, key), toString(java, value));
        // JNI allows few calls while an exception is pending, so a failed put must be cleared
        // before the next entry.
        caught(java);
    }
    return table;
}

} // namespace plugins::jni
