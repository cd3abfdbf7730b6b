/*
 * Runs each request with libcurl on a worker thread and brings the outcome back to the main
 * thread. `get` stores the handler under a fresh id and starts the worker, which fetches and then
 * queues `finish`; that takes the entry out of the map and calls the handler. The worker never
 * touches the map itself, and an outcome whose entry is gone is dropped.
 */
#include "engine/io/HttpClient.h"

#include "engine/core/Immortal.h"
#include "engine/core/Scheduler.h"

#include <curl/curl.h>

#include <memory>

namespace engine {
namespace {

constexpr const char* Schemes = "http,https";
constexpr long MaxRedirects = 5;
constexpr int PollMilliseconds = 1000;

std::size_t receive(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than were offered makes curl abort, so a body over the limit fails the
    // request instead of arriving cut short.
    if (body.size() + count > HttpClient::MaxBodySize) {
        return 0;
    }
    body.append(bytes, count);
    return count;
}

/// Unlike `curl_easy_perform`, this returns the moment that it is asked to stop.
bool perform(CURL* transfer, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver(curl_multi_init(),
                                                                       curl_multi_cleanup);
    // Declared after the driver, so it is destroyed first and can't wake a driver that has been
    // cleaned up.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(driver.get()); });
    curl_multi_add_handle(driver.get(), transfer);
    int running = 0;
    while (curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0 &&
           !stop.stop_requested()) {
        curl_multi_poll(driver.get(), nullptr, 0, PollMilliseconds, nullptr);
    }
    int unread = 0;
    // A transfer that was stopped halfway has left no message, and so counts as failed.
    const CURLMsg* outcome = curl_multi_info_read(driver.get(), &unread);
    const bool succeeded = outcome && outcome->data.result == CURLE_OK;
    curl_multi_remove_handle(driver.get(), transfer);
    return succeeded;
}

HttpResponse fetch(const std::string& url, std::chrono::milliseconds timeout,
                   const std::stop_token& stop) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owner(curl_easy_init(),
                                                                    curl_easy_cleanup);
    CURL* transfer = owner.get();
    std::string body;
    curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, Schemes);
    curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, Schemes);
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    // Keeps curl from using signals for its timeouts, which do not suit a program with several
    // threads.
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &body);
    if (!perform(transfer, stop)) {
        return {};
    }
    // An HTTP error is not a failed transfer: a 404 gets here too and is returned as succeeded
    // with status 404.
    long status = 0;
    curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
    return {true, static_cast<int>(status), std::move(body)};
}

} // namespace

void HttpClient::get(std::string url, Handler handler) {
    // Runs once, before the first worker starts. Otherwise curl would do it implicitly from within
    // a worker.
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    const int id = ++lastId_;
    auto work = [this, id, url = std::move(url), timeout = timeout_](std::stop_token stop) {
        scheduler().runOnMainThread(
            [this, id, response = fetch(url, timeout, stop)] { finish(id, response); });
    };
    // A quick worker may be done before its entry is stored, but `finish` has to wait for the main
    // thread, which is still busy here.
    requests_.emplace(id, Request{std::move(handler), std::jthread(std::move(work))});
}

void HttpClient::finish(int id, const HttpResponse& response) {
    // The entry leaves the map before the handler runs, so the handler may call `get` or
    // `cancelAll` without destroying itself. The worker is joined when `request` goes out of
    // scope.
    if (const auto request = requests_.extract(id)) {
        request.mapped().handler(response);
    }
}

HttpClient& http() {
    return immortal<HttpClient>();
}

} // namespace engine
