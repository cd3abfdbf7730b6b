#include "engine/app/Application.h"

#include "engine/app/Lifecycle.h"
#include "engine/app/Window.h"
#include "engine/core/Assert.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/HttpClient.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Stage.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <atomic>
#include <thread>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// How often a minimised game looks up from waiting, to see whether it should exit.
constexpr std::chrono::milliseconds BackgroundPatience(100);
/// The C library's own starting value.
constexpr int MappedBlockBytes = 128 * 1024;

Application* instance = nullptr;
std::atomic<bool> exitRequested = false;

/// Pictures are decoded into blocks of megabytes, which the C library maps one by one, until the
/// first is freed: then it raises the size from which it maps, and later pictures land in the heap,
/// whose freed middle it keeps. A whole visit then holds tens of megabytes of pictures that it
/// has given up. A fixed size gives each such block back as it is freed.
void returnLargeBlocks() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, MappedBlockBytes);
#endif
}

} // namespace

Application::Application() {
    ENGINE_ASSERT(!instance);
    instance = this;
}

Application::~Application() {
    instance = nullptr;
}

bool Application::launch() {
    returnLargeBlocks();
    chooseContextAttributes();
    return onLaunch();
}

bool Application::run() {
    auto* window = dynamic_cast<Window*>(stage().getView());
    const auto interval = std::chrono::round<Clock::duration>(Seconds(frameInterval_));
    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
    while (window && !exitRequested && !stage().hasEnded()) {
        window->handleEvents(inBackground_ ? BackgroundPatience : std::chrono::milliseconds(0));
        const Clock::time_point now = Clock::now();
        const Seconds passed = now - std::exchange(previous, now);
        if (!stage().isFrameLoopStopped() && stage().advance(passed.count()) > 0) {
            stage().draw();
            window->present();
        }
        // Where presenting has waited for the display, no time is left to sleep.
        due = std::max(due + interval, Clock::now());
        std::this_thread::sleep_until(due);
    }
    const bool hadWindow = window != nullptr;
    shutDown();
    return hadWindow;
}

void Application::shutDown() {
    http().cancelAll();
    stage().clear();
    events().dispatchCustomEvent(ExitEvent);
    keyValueStore().flush();
    drainAutoreleasePool();
    stage().setView(nullptr);
}

void Application::enterBackground() {
    if (!std::exchange(inBackground_, true)) {
        events().cancelTouches();
        onEnterBackground();
        events().dispatchCustomEvent(BackgroundEvent);
        keyValueStore().flush();
    }
}

void Application::enterForeground() {
    if (std::exchange(inBackground_, false)) {
        onEnterForeground();
    }
}

void Application::requestExit() {
    exitRequested = true;
}

Application& application() {
    return *instance;
}

} // namespace engine
