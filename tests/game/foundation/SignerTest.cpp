/*
 * Signs a table of requests with AmazonS3Helper and expects the same Authorization header from a
 * separate Node script that gets the same method, URL, time and keys.
 */
#include "base/SteppedClock.h"
#include "common/Command.h"
#include "common/Paths.h"
#include "game/foundation/logging/Logger.h"
#include "game/foundation/storage/AmazonS3Helper.h"

#include <gtest/gtest.h>

namespace Brackenvow
{
namespace
{

using namespace Testing;

TEST(RequestSigner, AgreesWithAnIndependentOneAndPrintsNothing)
{
    // Between them the rows have an empty path, the default port spelled out, another port, query
    // parameters out of order, one without a value, and a path that is already percent-encoded.
    const std::pair<std::string, std::string> requests[] = {
        {"GET", "https://parts.example.org"},
        {"GET", "https://parts.example.org:443/hats/top.glb"},
        {"HEAD", "https://parts.example.org:8443/hats/top.glb"},
        {"GET", "http://127.0.0.1:9000/bucket?b=2&a=1&C=%2F"},
        {"GET", "https://parts.example.org/bucket?acl"},
        {"DELETE", "https://parts.example.org/caf%C3%A9%20hats/~top_1.glb"},
    };
    const ServerData keys{.S3PartsBucketAccessKey = "TESTKEY", .S3PartsBucketSecretKey = "test/secret"};
    const SteppedClock clock(DateTime::FromUtc(2024, 3, 5, 9, 15, 2));
    Logger logger(true);

    for (const auto& [method, url] : requests)
    {
        Net::HttpRequest request{method, url};
        testing::internal::CaptureStdout();
        AmazonS3Helper(keys, logger, clock).SetAuthorization(request);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

        // The timestamp and both keys repeat by hand what clock and keys hold; change one side
        // alone and the signatures differ.
        const CommandResult peer =
            RunCommand("node " + Quoted(SourceDirectory() / "tests/game/foundation/peers/sign.js") + " " + method +
                       " " + Quoted(url) + " 20240305T091502Z TESTKEY test/secret");
        EXPECT_EQ(request.Headers.Find("Authorization"), peer.Output) << url;
        EXPECT_EQ(request.Headers.Find("X-Amz-Date"), "20240305T091502Z");
        // The host is part of what gets signed, yet it must not be added as a header.
        EXPECT_FALSE(request.Headers.Find("Host"));
    }
}

} // namespace
} // namespace Brackenvow
