#include "Commands.h"
#include "Memory.h"

#include "common/Eventually.h"
#include "net/hub/HubProtocol.h"
#include "support/backend/RawHubClient.h"
#include "support/backend/TestBackend.h"
#include "support/backend/TestPlayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

namespace Brackenvow::Bench
{
namespace
{

using Testing::RawHubClient;
using Testing::TestBackend;
using Testing::TestPlayer;
using Clock = std::chrono::steady_clock;

/// Refused at once, for its sender is in no room.
const std::string Refused = Net::HubProtocol::Write({.Target = "room:game:action:next-turn"});
const std::string Ping = Net::HubProtocol::Write({.Type = Net::HubMessageType::Ping});

std::string Repeat(const std::string& text, int count)
{
    std::string all;
    all.reserve(text.size() * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        all += text;
    return all;
}

void ForgetThePeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// Whether the server has cut it: a ping that it does not take shows so.
bool AwaitCut(RawHubClient& client)
{
    return Testing::Eventually([&] { return !client.SendFrame(Ping); });
}

/// Fifty players' connections that read nothing, each with a frame of 7,000 refused calls, and then refused calls one a
/// frame, so that each earns a refusal of its own, until the server cuts them.
double PeakOfTheDeaf(TestBackend& host)
{
    constexpr int connections = 50;
    constexpr int lateCalls = 5'000;
    std::vector<std::unique_ptr<TestPlayer>> players;
    for (int i = 0; i < connections; ++i)
        players.push_back(std::make_unique<TestPlayer>(host.ClientConfig(), "deaf-" + std::to_string(i)));
    const std::string burst = Repeat(Refused, 7'000);

    const double before = Megabytes("VmRSS:");
    ForgetThePeak();
    std::vector<std::unique_ptr<RawHubClient>> deaf;
    for (const auto& player : players)
        deaf.push_back(
            std::make_unique<RawHubClient>(host.Server().Port(), player->Client().Vars().Session().Authorization()));
    for (const auto& client : deaf)
        std::ignore = client->SendFrame(burst);
    for (const auto& client : deaf)
    {
        for (int i = 0; i < lateCalls && client->SendFrame(Refused); ++i)
            continue;
    }
    for (const auto& client : deaf)
    {
        if (!AwaitCut(*client))
            throw std::runtime_error("A connection that reads nothing was never cut.");
    }
    return Megabytes("VmHWM:") - before;
}

struct SignIns
{
    std::vector<double> Milliseconds;
    long long Invocations = 0;
    double FloodSeconds = 0;
};

/// A million calls from ten players, each on one connection at a time in frames of 7,000, opened again when the server
/// cuts it and, while the server refuses it, tried again soon; and meanwhile, one after another, other players sign in.
SignIns SignInsDuringAFlood(TestBackend& host)
{
    constexpr int senders = 10;
    constexpr long long total = 1'000'000;
    constexpr int perFrame = 7'000;
    std::vector<std::string> authorizations;
    for (int i = 0; i < senders; ++i)
    {
        TestPlayer flooder(host.ClientConfig(), "flooder-" + std::to_string(i));
        authorizations.push_back(flooder.Client().Vars().Session().Authorization());
    }
    const std::string frame = Repeat(Refused, perFrame);

    std::atomic<long long> sent = 0;
    std::atomic<int> running = senders;
    const auto start = Clock::now();
    std::vector<std::jthread> threads;
    for (const std::string& authorization : authorizations)
    {
        threads.emplace_back([&] {
            while (sent < total)
            {
                try
                {
                    RawHubClient client(host.Server().Port(), authorization);
                    while (sent < total && client.SendFrame(frame))
                        sent += perFrame;
                }
                catch (const std::runtime_error&)
                {
                    // Its account has spent what its connections may send.
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
            }
            --running;
        });
    }

    SignIns result;
    for (int i = 0; running > 0 || i < 3; ++i)
    {
        const auto begun = Clock::now();
        const TestPlayer bystander(host.ClientConfig(), "bystander-" + std::to_string(i));
        result.Milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begun).count());
    }
    threads.clear();
    result.Invocations = sent;
    result.FloodSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    return result;
}

} // namespace

void HubFlood(Arguments arguments)
{
    const bool isUnlimited = !arguments.empty() && arguments[0] == "--unlimited";
    if (!arguments.empty() && !isUnlimited)
        throw std::invalid_argument("hub-flood takes --unlimited or nothing.");

    SteppedClock time;
    Testing::TestBackendOptions options;
    if (isUnlimited)
        options.Hub = {.MessagesPerSecond = 1e12, .MessageBurst = 1e12};

    {
        TestBackend host(time, options);
        fmt::print("deaf_peak_mb {:.0f}\n", PeakOfTheDeaf(host));
    }
    {
        TestBackend host(time, options);
        SignIns signIns = SignInsDuringAFlood(host);
        std::ranges::sort(signIns.Milliseconds);
        fmt::print(
            "flood_invocations {}\nflood_s {:.1f}\nsign_ins {}\nsign_in_median_ms {:.0f}\nsign_in_max_ms {:.0f}\n",
            signIns.Invocations, signIns.FloodSeconds, signIns.Milliseconds.size(),
            signIns.Milliseconds[signIns.Milliseconds.size() / 2], signIns.Milliseconds.back());
    }
}

} // namespace Brackenvow::Bench
