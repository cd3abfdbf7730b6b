/*
 * Lets a Java activity drive the game through native methods, in the same order as the desktop's
 * runGame: launch, initializeSocialManager, run.
 */
#include "app/GameApp.h"
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "plugins/java/JavaPeer.h"
#include "plugins/java/Jni.h"
#include "services/SocialManager.h"

extern "C" {

// The Java machine calls this while loading the library, so the GameApp exists before any of the
// methods below can be called.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    // Never deleted: the process ends with it alive.
    new vorlisk::GameApp;
    plugins::setJavaVm(*vm);
    return JNI_VERSION_1_6;
}

JNIEXPORT jboolean JNICALL Java_vorlisk_GameActivity_launch(JNIEnv* java, jobject,
                                                            jstring dataFolder) {
    // Set before the launch, so the game finds its folder from the start.
    engine::files().setWritablePath(plugins::jni::toText(*java, dataFolder));
    // The result is ignored: without sound the launch still goes on.
    engine::audio().openDevice();
    return engine::application().launch();
}

JNIEXPORT void JNICALL Java_vorlisk_GameActivity_initializeSocialManager(JNIEnv*, jobject) {
    vorlisk::SocialManager::getInstance()->initialize();
}

JNIEXPORT jboolean JNICALL Java_vorlisk_GameActivity_run(JNIEnv*, jobject) {
    return engine::application().run();
}

JNIEXPORT void JNICALL Java_vorlisk_GameActivity_requestExit(JNIEnv*, jclass) {
    engine::Application::requestExit();
}

} // extern "C"
