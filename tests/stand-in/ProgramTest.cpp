// brackenvow-server itself, as a process.

#include "base/TextFormat.h"
#include "common/Eventually.h"
#include "common/Paths.h"
#include "shared-data/payload/ObjectTransformHelper.h"
#include "support/backend/TestPlayer.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fcntl.h>
#include <list>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Brackenvow::StandIn
{

namespace
{

using namespace Testing;

class Process
{
public:
    explicit Process(std::vector<std::string> command)
    {
        std::vector<char*> arguments;
        for (std::string& argument : command)
            arguments.push_back(argument.data());
        arguments.push_back(nullptr);

        int ends[2];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const bool started = pipe2(ends, O_CLOEXEC) == 0 &&
                             posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO) == 0 &&
                             posix_spawnp(&_id, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        if (!started)
            throw std::runtime_error("Could not start " + command[0]);
        close(ends[1]);
        _output = ends[0];
    }

    ~Process()
    {
        if (_id)
            End(SIGKILL);
        close(_output);
    }

    /// Empty once the process has ended.
    std::string ReadLine() const
    {
        std::string line;
        for (char c; read(_output, &c, 1) == 1 && c != '\n';)
            line += c;
        return line;
    }

    /// Sends the signal, unless it is 0, and gives the exit code; -1 if the process was killed.
    int End(int signal)
    {
        int status = 0;
        kill(_id, signal);
        waitpid(std::exchange(_id, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t _id = 0;
    int _output = -1;
};

struct ServerProcess : Process
{
    explicit ServerProcess(const TemporaryDirectory& data, const std::string& port = "0")
        : Process({ProgramDirectory() / "brackenvow-server", "--port", port, "--data", data.Path()})
    {}

    const std::string Greeting = ReadLine();
    const std::string Origin = Greeting.substr(Greeting.rfind(' ') + 1);
};

TEST(Program, AnnouncesItselfStopsCleanlyAndFailsPlainly)
{
    const TemporaryDirectory data;
    ServerProcess server(data);
    ASSERT_THAT(server.Greeting, testing::MatchesRegex(R"(listening on http://127\.0\.0\.1:[0-9]+)"));
    EXPECT_EQ(ServerProcess(data, Split(server.Origin, ':').back()).End(0), 1) << "the port is taken";
    EXPECT_EQ(ServerProcess(data, "70000").End(0), 2);

    TestPlayer player({.ServerHost = server.Origin}, "phone");
    player.Start({GameRoomType::Pve, 0, 1});
    player.GetReady();
    player.AwaitTurn(1);
    EXPECT_EQ(server.End(SIGTERM), 0);
}

TEST(Program, TheHubProtocolsOwnClientPlays)
{
    using namespace ObjectTransformHelper;
    using enum RoomStateEventType;
    const TemporaryDirectory data;
    const ServerProcess server(data);
    TestPlayer player({.ServerHost = server.Origin}, "phone");
    const StartGameDto start{GameRoomType::Pve, 0, 1, std::vector<std::string>{player.Creatures()[0].CreatureId}};

    const Process client({"node", SourceDirectory() / "tests/stand-in/peers/play.js", server.Origin + "/s/c",
                          player.Client().Vars().Session().ApiSessionToken, ToBase64(ToByteArray(start)),
                          ToBase64(ToByteArray(UpdatePlayerStateDto{true}))});
    EXPECT_EQ(client.ReadLine(), "room:current null");
    EXPECT_THAT(client.ReadLine(), testing::StartsWith("room:current AAE"));
    for (const auto& expected :
         {std::pair{UserJoined, 0}, {SyncState, 1}, {SyncState, 1}, {SyncState, 2}, {SyncState, 2}, {UserAction, 2}})
    {
        const auto words = Split(client.ReadLine(), ' ');
        ASSERT_EQ(words[0], "room:game:update:state");
        const auto bundle = ToObject<RoomStateBundleDto>(FromBase64(words[1]).value()).value();
        EXPECT_EQ(std::pair(bundle.EventType, bundle.State->Turn), expected);
    }
}

TEST(Program, KilledAmidPurchasesItLosesNoneAndHalvesNone)
{
    const TemporaryDirectory data;
    std::optional<ServerProcess> server(std::in_place, data);
    for (int round = 0; round < 10; ++round)
    {
        struct Buyer : TestPlayer
        {
            using TestPlayer::TestPlayer;
            std::uint32_t Confirmed = 0;
        };
        std::list<Buyer> buyers;
        for (int i = 0; i < 6; ++i)
            buyers.emplace_back(Sdk::GameClientConfig{server->Origin}, std::to_string(round * 10 + i));

        {
            std::atomic<int> purchases = 0;
            std::vector<std::jthread> threads;
            for (Buyer& buyer : buyers)
            {
                threads.emplace_back([&] {
                    const auto store = buyer.Client().StoreService();
                    while (store->BuyProduct({"potion_small", 1})->Execute().Data.value_or(StoreBuyResultDto()).Success)
                    {
                        ++buyer.Confirmed;
                        ++purchases;
                    }
                });
            }
            EXPECT_TRUE(Eventually([&] { return purchases > 10 + round * 7; }));
            server->End(SIGKILL);
        }

        server.emplace(data);
        for (Buyer& buyer : buyers)
        {
            buyer.Client().Vars().Configure({server->Origin});
            const std::uint32_t bought =
                TestPlayer::Get(buyer.Client().AccountEquipmentService()->GetAll())[0].Count - 5;
            EXPECT_THAT(bought, testing::AnyOf(buyer.Confirmed, buyer.Confirmed + 1));
            EXPECT_EQ(buyer.Account().CrystalBalance, 500 - 10 * bought);
        }
    }
}

} // namespace

} // namespace Brackenvow::StandIn
