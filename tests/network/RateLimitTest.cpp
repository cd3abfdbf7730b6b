#include "server/RateLimit.h"

#include <gmock/gmock.h>

namespace test {

using namespace std::chrono_literals;

TEST(RateLimit, CountsEachAddressApartAndForgetsWhatLeavesTheWindow) {
    constexpr auto Window = 60s;
    server::RateLimit limit(2, Window);
    const auto start = server::RateLimit::Clock::now();
    EXPECT_TRUE(limit.take("127.0.0.2", start));
    EXPECT_TRUE(limit.take("127.0.0.2", start + 10s));
    EXPECT_FALSE(limit.take("127.0.0.2", start + 20s));
    EXPECT_TRUE(limit.take("127.0.0.3", start + 20s));

    // The first has left the window and the second has not; the refusal was never counted.
    limit.forgetOld(start + Window);
    EXPECT_TRUE(limit.take("127.0.0.2", start + Window));
    EXPECT_FALSE(limit.take("127.0.0.2", start + Window + 5s));
    EXPECT_TRUE(limit.take("127.0.0.2", start + Window + 10s));
}

} // namespace test
