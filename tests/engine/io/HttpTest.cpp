/*
 * Sends requests through the engine's HTTP client to local servers and checks the success flag,
 * the status and the body that come back. The helper `get` turns the callback into a return value
 * by waiting until the answer is there, so a test reads from top to bottom.
 */
#include "engine/io/HttpClient.h"
#include "support/EngineTest.h"
#include "support/HttpServer.h"
#include "support/Process.h"

#include <sstream>

namespace test {

using namespace engine;
using namespace testing;

class HttpTest : public EngineTest {
protected:
    // The callback writes into a local variable, and an answer that misses the wait makes
    // `value()` throw after the failed expectation.
    HttpResponse get(const std::string& url) {
        std::optional<HttpResponse> answer;
        http().get(url, [&, mainThread = std::this_thread::get_id()](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            answer = response;
        });
        EXPECT_TRUE(waitUntil([&] { return answer.has_value(); }));
        return answer.value();
    }

    HttpServer server;
};

TEST_F(HttpTest, DeliversTheStatusAndTheBodyAfterRedirects) {
    // The explicit length keeps the zero byte, at which a plain literal would end.
    const std::string body("a\0b", 3);
    EXPECT_THAT(get(server.redirect("/old", server.serve("/new", body))),
                FieldsAre(true, 200, body));
    // A 404 is still a completed exchange, hence true. False with status 0 means that no usable
    // answer came.
    EXPECT_THAT(get(server.getUrl("/nothing")), FieldsAre(true, 404, ""));
}

TEST_F(HttpTest, RefusesOtherSchemesEndlessRedirectsAndHugeBodies) {
    const std::string file = "file://" + folder.write("secret", "secret").string();
    for (const std::string& url :
         {file, server.redirect("/file", file), server.redirect("/loop", "/loop"),
          server.serve("/huge", std::string(HttpClient::MaxBodySize + 1, 'x')), std::string()}) {
        EXPECT_THAT(get(url), FieldsAre(false, 0, "")) << url;
    }
}

TEST_F(HttpTest, RefusesACertificateThatNobodyVouchesFor) {
    const std::string key = folder.getPath() / "key.pem";
    const std::string certificate = folder.getPath() / "certificate.pem";
    // The certificate names the very address that is called, so the unknown issuer is left as the
    // reason to refuse it.
    Process signing("/usr/bin/openssl", {"req", "-x509", "-newkey", "ed25519", "-noenc", "-subj",
                                         "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                                         "-keyout", key, "-out", certificate});
    ASSERT_EQ(signing.wait(), 0) << signing.getOutput();
    // Port 0 lets the system choose a free port, which is then read from the server's output.
    Process impostor("/usr/bin/openssl", {"s_server", "-www", "-accept", "127.0.0.1:0", "-key", key,
                                          "-cert", certificate});
    const std::string listening = "ACCEPT ";
    ASSERT_TRUE(impostor.waitForOutput(listening)) << impostor.getOutput();
    const std::string output = impostor.getOutput();
    std::string address;
    std::istringstream(output.substr(output.find(listening) + listening.size())) >> address;

    EXPECT_THAT(get("https://" + address), FieldsAre(false, 0, ""));
    EXPECT_TRUE(impostor.waitForOutput("alert unknown ca")) << impostor.getOutput();
}

TEST_F(HttpTest, AStallTimesOutAndHoldsUpNoOtherRequest) {
    const std::string stall = server.stall("/stall");
    const auto held = std::make_shared<int>();
    http().get(stall, [held](const HttpResponse&) { ADD_FAILURE(); });
    EXPECT_EQ(get(server.serve("/quick", "quick")).body, "quick");

    http().cancelAll();
    // The callback held the second reference. A count of 1 shows that cancelling destroyed it, and
    // `ADD_FAILURE` that it must not run.
    EXPECT_EQ(held.use_count(), 1);

    http().setTimeout(std::chrono::milliseconds(100));
    EXPECT_THAT(get(stall), FieldsAre(false, 0, ""));
}

} // namespace test
