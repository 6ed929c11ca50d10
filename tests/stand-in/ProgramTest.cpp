// brackenvow-server itself, as a process.

#include "base/TextFormat.h"
#include "common/Eventually.h"
#include "common/Paths.h"
#include "shared-data/payload/ObjectTransformHelper.h"
#include "stand-in/accounts/Database.h"
#include "support/backend/TestPlayer.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <list>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Brackenvow::StandIn
{

namespace
{

using namespace Testing;

// Owns one child process and the read ends of its pipes. A non-zero `_id` means the child has
// still to be waited for, and whatever is left running at destruction is killed.
class Process
{
public:
    /// With `readsErrors`, what the process writes to its standard error is kept for `ReadErrors`; it must write
    /// little. With `user`, the process runs as that user, which only root may ask for.
    explicit Process(std::vector<std::string> command, bool readsErrors = false, const passwd* user = nullptr)
    {
        // These pointers lead into `command`, which the constructor holds by value, so they stay
        // good until the child has been started. The list must end in a null pointer for exec.
        std::vector<char*> arguments;
        for (std::string& argument : command)
            arguments.push_back(argument.data());
        arguments.push_back(nullptr);

        int ends[2];
        int errorEnds[2] = {-1, -1};
        // Close-on-exec keeps the pipe ends themselves out of the new program. It gets only the
        // duplicates on its standard descriptors, since dup2 clears the flag on the copy.
        bool started = pipe2(ends, O_CLOEXEC) == 0 && (!readsErrors || pipe2(errorEnds, O_CLOEXEC) == 0);
        if (started && user)
        {
            // No spawn attribute changes the user, so this forks, and calls only what is safe in a forked child.
            _id = fork();
            if (_id == 0)
            {
                // The user is changed last: once root is given up, the process may no longer set
                // its groups.
                const bool isReady =
                    dup2(ends[1], STDOUT_FILENO) >= 0 && (!readsErrors || dup2(errorEnds[1], STDERR_FILENO) >= 0) &&
                    setgroups(0, nullptr) == 0 && setgid(user->pw_gid) == 0 && setuid(user->pw_uid) == 0;
                if (isReady)
                    execv(arguments[0], arguments.data());
                // `_exit` ends the child without running the exit handlers or flushing the buffers
                // that it copied from the test. A failed exec is therefore no failed start here:
                // it shows later, as exit code 127 from `End`.
                _exit(127);
            }
            started = _id > 0;
        }
        else if (started)
        {
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            // Unlike the `execv` above, `posix_spawnp` searches PATH for a name without a slash,
            // which is how a plain "node" is found.
            started = posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO) == 0 &&
                      (!readsErrors || posix_spawn_file_actions_adddup2(&actions, errorEnds[1], STDERR_FILENO) == 0) &&
                      posix_spawnp(&_id, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
            posix_spawn_file_actions_destroy(&actions);
        }
        if (!started)
            throw std::runtime_error("Could not start " + command[0]);
        // While the parent held a write end, a read would never come to the end of the output, and
        // `ReadLine` would hang once the child was gone.
        close(ends[1]);
        _output = ends[0];
        if (readsErrors)
        {
            close(errorEnds[1]);
            // Nothing drains this pipe before `ReadErrors`. A child that filled it would block in
            // its write and never exit.
            _errors = errorEnds[0];
        }
    }

    ~Process()
    {
        // The check matters, as `kill` with an id of 0 would signal the test's own process group.
        if (_id)
            End(SIGKILL);
        close(_output);
        if (_errors >= 0)
            close(_errors);
    }

    /// Empty once the process has ended.
    std::string ReadLine() const { return ReadUntil(_output, '\n'); }

    /// All that the process writes to its standard error, once it has ended.
    std::string ReadErrors() const { return ReadUntil(_errors, '\0'); }

    /// Sends the signal, unless it is 0, and gives the exit code; -1 if the process was killed.
    int End(int signal)
    {
        int status = 0;
        // Signal 0 delivers nothing, so `End(0)` simply waits for a process that is expected to
        // exit by itself. It waits without a limit.
        kill(_id, signal);
        // `_id` is cleared as the child is reaped, so the destructor won't signal an id that the
        // system may have given to another process. Call `End` once per process.
        waitpid(std::exchange(_id, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    static std::string ReadUntil(int descriptor, char end)
    {
        std::string text;
        // Reading single bytes takes nothing beyond `end` from the pipe, so the next call starts
        // at the next line without a buffer kept between calls. The end of the output or an error
        // also stops it, and gives what was read so far.
        for (char c; read(descriptor, &c, 1) == 1 && c != end;)
            text += c;
        return text;
    }

    pid_t _id = 0;
    int _output = -1;
    int _errors = -1;
};

// Construction blocks until the server has written its first line or ended, so a constructed
// object is either listening or has an empty `Greeting`. Port "0" asks the system for a free port,
// so the real one has to be read from the greeting.
struct ServerProcess : Process
{
    explicit ServerProcess(const TemporaryDirectory& data, const std::string& port = "0", bool readsErrors = false)
        : ServerProcess(data.Path(), port, readsErrors)
    {}
    ServerProcess(const std::filesystem::path& data, const std::string& port, bool readsErrors,
                  const passwd* user = nullptr)
        : Process({ProgramDirectory() / "brackenvow-server", "--port", port, "--data", data}, readsErrors, user)
    {}

    const std::string Greeting = ReadLine();
    const std::string Origin = Greeting.substr(Greeting.rfind(' ') + 1);
};

TEST(Program, AnnouncesItselfStopsCleanlyAndFailsPlainly)
{
    const TemporaryDirectory data;
    ServerProcess server(data);
    ASSERT_THAT(server.Greeting, testing::MatchesRegex(R"(listening on http://127\.0\.0\.1:[0-9]+)"));
    // The first server still runs and holds the port. The second has to give up by itself, since
    // `End(0)` sends it nothing.
    EXPECT_EQ(ServerProcess(data, Split(server.Origin, ':').back()).End(0), 1) << "the port is taken";
    // Ports end at 65535, so this argument can never be valid. It has an exit code of its own,
    // apart from the 1 of a failed start.
    EXPECT_EQ(ServerProcess(data, "70000").End(0), 2);

    TestPlayer player({.ServerHost = server.Origin}, "phone");
    player.Start({GameRoomType::Pve, 0, 1});
    player.GetReady();
    player.AwaitTurn(1);
    // The signal comes in the middle of a game, with the player's client still there, and must
    // still lead to a normal exit.
    EXPECT_EQ(server.End(SIGTERM), 0);
}

/// Every file in the folder, by name, with its bytes; and every folder in it, by name.
std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        std::ifstream stream(entry.path(), std::ios::binary);
        // A link that leads nowhere is listed too, with no bytes: it doesn't count as a folder,
        // and its stream fails to open.
        files[entry.path().filename()] =
            entry.is_directory() ? "a folder" : std::string(std::istreambuf_iterator<char>(stream), {});
    }
    return files;
}

/// Writes over all but the headers of the last two pages, where the store's indexes are.
void DamagePages(const std::filesystem::path& file)
{
    // Opening for both reading and writing keeps the contents; `out` alone would cut the file to
    // nothing.
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    unsigned char header[18];
    stream.read(reinterpret_cast<char*>(header), sizeof header);
    // SQLite stores its page size in bytes 16 and 17, high byte first: 0x10 and 0x00 give 4096.
    const std::size_t pageSize = header[16] << 8 | header[17];
    const std::size_t pages = std::filesystem::file_size(file) / pageSize;
    // With at least four pages, the last two can't include the first, which carries the file's
    // header and schema.
    ASSERT_GE(pages, 4u);
    for (const std::size_t page : {pages - 2, pages - 1})
    {
        constexpr std::size_t pageHeader = 8;
        // Pages count from 0 here. With 6 pages of 4096 bytes, page 4 is overwritten from byte 4 *
        // 4096 + 8 = 16392 to its end.
        stream.seekp(static_cast<std::streamoff>(page * pageSize + pageHeader));
        stream << std::string(pageSize - pageHeader, 'Z');
    }
}

TEST(Program, RefusesAStoreThatIsDamagedNamesItAndLeavesItAsItWas)
{
    const auto rebuildAccounts = [](const char* columns) {
        return [columns](const std::filesystem::path& file) {
            Database database(file);
            database.Run("DROP TABLE accounts");
            database.Run(("CREATE TABLE accounts (" + std::string(columns) + ")").c_str());
        };
    };
    // `Damage` labels the case in a failure, `Inflict` alters a good store in place, and `Problem`
    // is the text that must follow "cannot be served: " in the server's errors.
    const struct
    {
        std::string Damage;
        std::function<void(const std::filesystem::path&)> Inflict;
        std::string Problem;
    } cases[] = {
        {"emptied", [](const auto& file) { std::filesystem::resize_file(file, 0); }, "it is empty"},
        {"without its accounts", [](const auto& file) { Database(file).Run("DROP TABLE accounts"); },
         "it has no table \"accounts\""},
        {"with damaged pages", DamagePages, "it fails SQLite's integrity check"},
        {"overwritten", [](const auto& file) { std::ofstream(file) << std::string(5000, 'x'); },
         "file is not a database"},
        {"made read-only",
         [](const auto& file) {
             using enum std::filesystem::perms;
             std::filesystem::permissions(file, owner_read | group_read | others_read);
         },
         "the server may read it but not write to it. It has been left as it was. Let the server write to it"},
        {"in a folder that is read-only",
         [](const auto& file) {
             using enum std::filesystem::perms;
             std::filesystem::permissions(file.parent_path(), owner_read | owner_exec | others_read | others_exec);
         },
         "the server may not make files in its folder"},
        {"with columns of other types", rebuildAccounts("id INTEGER PRIMARY KEY, wallet BLOB, json BLOB"),
         "its table \"accounts\" declares column \"id\" as \"INTEGER\", which is not a type of text"},
        {"without its key", rebuildAccounts("id TEXT, wallet TEXT UNIQUE, json TEXT NOT NULL"),
         "its table \"accounts\" is not keyed by column \"id\""},
        {"replaced by a folder",
         [](const auto& file) {
             std::filesystem::remove(file);
             std::filesystem::create_directory(file);
         },
         "it is a folder, not a file"},
        // Beside it, so that a store made where the link leads would show among the folder's files.
        {"replaced by a link that leads nowhere",
         [](const auto& file) {
             std::filesystem::remove(file);
             std::filesystem::create_symlink("moved.sqlite", file);
         },
         "it is a link to \"moved.sqlite\", where there is nothing. It has been left as it was."},
        {"replaced by a link into a folder that is gone",
         [](const auto& file) {
             std::filesystem::remove(file);
             std::filesystem::create_symlink("gone/accounts.sqlite", file);
         },
         "it is a link to \"gone/accounts.sqlite\", where there is nothing"},
    };
    // Root may write whatever a file's mode says, so the server runs as an ordinary user, whose data it is.
    const passwd* user = geteuid() == 0 ? getpwnam("nobody") : nullptr;
    // Fails only when the test runs as root and finds no such user. Without root, `user` is
    // rightly null and the server runs as whoever runs the test.
    ASSERT_EQ(user == nullptr, geteuid() != 0) << "there is no ordinary user to run the server as";
    for (const auto& [damage, inflict, problem] : cases)
    {
        SCOPED_TRACE(damage);
        const TemporaryDirectory data;
        {
            // A healthy run makes the store first, with an account in it, and must end before the
            // file is touched.
            ServerProcess server(data);
            const TestPlayer player({.ServerHost = server.Origin}, "phone");
            ASSERT_EQ(server.End(SIGTERM), 0);
        }
        const std::filesystem::path file = data.Path() / "accounts.sqlite";
        // The store must be alone in its folder, with no journal left beside it, so that the
        // damage meets everything that was saved.
        ASSERT_EQ(FilesIn(data.Path()).size(), 1u);
        inflict(file);
        if (user)
        {
            // This follows the damage, because a file or link made by `inflict` belongs to root.
            // `lchown` changes a link itself, where `chown` would follow it and fail if it leads
            // nowhere.
            for (const std::filesystem::path& path : {data.Path(), file})
                ASSERT_EQ(lchown(path.c_str(), user->pw_uid, user->pw_gid), 0);
        }
        // Taken after the damage: the server must leave the damaged state alone, not bring back
        // the good one.
        const auto before = FilesIn(data.Path());

        // Named as the user named it, and only once.
        const std::filesystem::path folder = std::filesystem::relative(data.Path());
        ServerProcess server(folder, "0", /*readsErrors=*/true, user);
        EXPECT_EQ(server.Greeting, "");
        // If the server wrongly began to serve, waiting for it to exit would hang the test, so in
        // that case it is told to stop.
        EXPECT_EQ(server.End(server.Greeting.empty() ? 0 : SIGTERM), 1);
        EXPECT_THAT(server.ReadErrors(),
                    testing::HasSubstr((folder / "accounts.sqlite").string() + " cannot be served: " + problem));
        // Comparing inside `EXPECT_TRUE` keeps the files' bytes out of the failure message.
        EXPECT_TRUE(FilesIn(data.Path()) == before);
        // One case takes away the folder's write permission, without which nothing in it can be
        // removed.
        std::filesystem::permissions(data.Path(), std::filesystem::perms::owner_all);
    }
}

TEST(Program, TheHubProtocolsOwnClientPlays)
{
    using namespace ObjectTransformHelper;
    using enum RoomStateEventType;
    const TemporaryDirectory data;
    const ServerProcess server(data);
    TestPlayer player({.ServerHost = server.Origin}, "phone");
    const StartGameDto start{GameRoomType::Pve, 0, 1, std::vector<std::string>{player.Creatures()[0].CreatureId}};

    // The script gets the hub's address, the player's session token and two messages, already
    // serialised and in base64.
    const Process client({"node", SourceDirectory() / "tests/stand-in/peers/play.js", server.Origin + "/s/c",
                          player.Client().Vars().Session().ApiSessionToken, ToBase64(ToByteArray(start)),
                          ToBase64(ToByteArray(UpdatePlayerStateDto{true}))});
    EXPECT_EQ(client.ReadLine(), "room:current null");
    EXPECT_THAT(client.ReadLine(), testing::StartsWith("room:current AAE"));
    // Each pair is an event and the turn of the state that comes with it, in the order they must
    // arrive. Only the first spells out its type; the others take it from there.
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
    // Each round replaces the server, while `data` stays, so all rounds add to one store.
    std::optional<ServerProcess> server(std::in_place, data);
    for (int round = 0; round < 10; ++round)
    {
        struct Buyer : TestPlayer
        {
            using TestPlayer::TestPlayer;
            // Only the buyer's own thread writes this, and it is read after that thread has been
            // joined, so it needs no lock.
            std::uint32_t Confirmed = 0;
        };
        // A list never moves its elements, and the threads hold references to them.
        std::list<Buyer> buyers;
        for (int i = 0; i < 6; ++i)
            buyers.emplace_back(Sdk::GameClientConfig{server->Origin}, std::to_string(round * 10 + i));

        {
            // Declared before `threads`, so it is destroyed after them: the threads are joined
            // first and never count into a dead variable.
            std::atomic<int> purchases = 0;
            std::vector<std::jthread> threads;
            for (Buyer& buyer : buyers)
            {
                threads.emplace_back([&] {
                    const auto store = buyer.Client().StoreService();
                    // Ends at the first purchase without a successful answer, be it that the
                    // server is gone or that the crystals have run out.
                    while (store->BuyProduct({"potion_small", 1})->Execute().Data.value_or(StoreBuyResultDto()).Success)
                    {
                        ++buyer.Confirmed;
                        ++purchases;
                    }
                });
            }
            // The bar rises from 10 purchases in the first round to 73 in the last, so the kill
            // meets the store at different points. Six buyers with 500 crystals each, at 10 a
            // potion, can make 300, so it stays within reach.
            EXPECT_TRUE(Eventually([&] { return purchases > 10 + round * 7; }));
            server->End(SIGKILL);
        }

        server.emplace(data);
        for (Buyer& buyer : buyers)
        {
            // The new server has a port of its own, so the client must be pointed to it.
            buyer.Client().Vars().Configure({server->Origin});
            const std::uint32_t bought =
                TestPlayer::Get(buyer.Client().AccountEquipmentService()->GetAll())[0].Count - 5;
            // The server may have stored a purchase whose answer was lost in the kill. A buyer
            // waits for each answer before buying again, so at most one can be in doubt.
            EXPECT_THAT(bought, testing::AnyOf(buyer.Confirmed, buyer.Confirmed + 1));
            // Tied to the potions found, not to those confirmed: 7 bought must leave exactly 430,
            // so potion and payment are stored together or not at all.
            EXPECT_EQ(buyer.Account().CrystalBalance, 500 - 10 * bought);
        }
    }
}

} // namespace

} // namespace Brackenvow::StandIn
