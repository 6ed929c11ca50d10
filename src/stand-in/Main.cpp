#include "base/TextFormat.h"
#include "net/Url.h"
#include "net/server/HttpServer.h"
#include "stand-in/Server.h"
#include "stand-in/accounts/ChainLedger.h"

#include <csignal>
#include <iostream>
#include <span>

namespace
{

using namespace Brackenvow;

constexpr char Usage[] =
    R"(Usage: brackenvow-server --port N --data DIR [--host ADDRESS] [--rpc URL --token 0x... --spender 0x...]

Stands in for Brackenvow's backend and game node.

  --port N        the port to serve both on; 0 takes a free one
  --data DIR      where the accounts are kept
  --host ADDRESS  the address to listen on; 127.0.0.1 unless given

With these, the coins and the allowance of a linked wallet are read from a chain:

  --rpc URL       the JSON-RPC address of one of its nodes
  --token 0x...   the coin's ERC-20 contract
  --spender 0x... whom the game has players approve
)";

using Arguments = std::map<std::string, std::string>;

// These throw std::invalid_argument.

Arguments ReadArguments(std::span<char*> words)
{
    // Lists every option with its default, and so doubles as the set of known names. Empty text
    // means that the option was not given.
    Arguments arguments{{"--port", ""}, {"--data", ""},  {"--host", StandIn::ServerOptions().Address},
                        {"--rpc", ""},  {"--token", ""}, {"--spender", ""}};
    // Words are taken in pairs, and whatever follows a name is its value, even if it starts with
    // dashes. In `--port 0 --data`, the last name has no partner and is refused. When an option is
    // repeated, the last value counts.
    for (std::size_t i = 0; i < words.size(); i += 2)
    {
        const std::string name = words[i];
        if (!arguments.contains(name))
            throw std::invalid_argument("There is no option " + name + '.');
        if (i + 1 == words.size())
            throw std::invalid_argument(name + " needs a value.");
        arguments[name] = words[i + 1];
    }
    return arguments;
}

std::shared_ptr<StandIn::ITokenLedger> OpenLedger(const std::string& rpcUrl, const std::string& token,
                                                  const std::string& spender)
{
    // Without any of the three there is no ledger, which is a valid setup. Giving only some of
    // them is an error, so that a forgotten option does not pass unnoticed.
    if (rpcUrl.empty() && token.empty() && spender.empty())
        return nullptr;
    const auto tokenAddress = Wallet::Address::Parse(token);
    const auto spenderAddress = Wallet::Address::Parse(spender);
    if (rpcUrl.empty() || !tokenAddress || !spenderAddress)
        throw std::invalid_argument("--rpc, --token and --spender go together, the last two with Ethereum addresses.");
    return std::make_shared<StandIn::ChainLedger>(Net::Url::Parse(rpcUrl).ToString(), *tokenAddress, *spenderAddress);
}

StandIn::ServerOptions ReadOptions(const Arguments& arguments)
{
    // Parsed as 16 bits, which is what keeps the port within 65535.
    const auto port = TryParseNumber<std::uint16_t>(arguments.at("--port"));
    if (!port)
        throw std::invalid_argument("--port needs a number from 0 to 65535.");
    if (arguments.at("--data").empty())
        throw std::invalid_argument("--data needs a folder.");
    return {.Address = arguments.at("--host"),
            .Port = *port,
            .DataFolder = arguments.at("--data"),
            .TokenLedger = OpenLedger(arguments.at("--rpc"), arguments.at("--token"), arguments.at("--spender"))};
}

void Serve(const Arguments& arguments)
{
    Net::ReturnLargeFreedMemory();
    // Blocked before any thread starts, so that they arrive here.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Reads the options before the server exists, so a bad one ends the program without having
    // listened.
    StandIn::ServerOptions options = ReadOptions(arguments);
    // Programs are in build/<preset>/bin/, and their content in build/<preset>/content/.
    const auto content = (std::filesystem::canonical("/proc/self/exe") / "../../content").lexically_normal();
    // For a program at /build/x/bin/brackenvow-server, `content` is /build/x/content: the first
    // `..` takes off the file's name and the second takes off bin. This works on the text of the
    // path, since a file has no parent entry to step through.
    options.TablesFolder = content / "tables";
    options.PortraitsFolder = content / "portraits";

    const StandIn::Server server(options);
    // std::endl flushes, so a process that reads the output through a pipe gets the line while the
    // server is still running.
    std::cout << "listening on " << server.Origin() << std::endl;
    int received = 0;
    // Blocks until one of the two signals arrives. Returning then destroys the server, and the
    // program ends with 0.
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int count, char** values)
{
    const auto arguments = std::span(values, static_cast<std::size_t>(count)).subspan(1);
    // Recognised only as the sole argument; beside others it is refused as an unknown option.
    if (arguments.size() == 1 && arguments[0] == std::string_view("--help"))
    {
        std::cout << Usage;
        return 0;
    }
    // std::invalid_argument derives from std::exception, so its handler must come first. It exits
    // with 2 and shows the usage, while other failures exit with 1 and print only the message.
    try
    {
        Serve(ReadArguments(arguments));
        return 0;
    }
    catch (const std::invalid_argument& error)
    {
        std::cerr << "brackenvow-server: " << error.what() << "\n\n" << Usage;
        return 2;
    }
    catch (const std::exception& error)
    {
        std::cerr << "brackenvow-server: " << error.what() << '\n';
        return 1;
    }
}
