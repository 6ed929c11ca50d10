#include "base/TextFormat.h"
#include "stand-in/Server.h"

#include <csignal>
#include <iostream>
#include <span>

namespace
{

using namespace Brackenvow;

constexpr char Usage[] = R"(Usage: brackenvow-server --port N --data DIR [--host ADDRESS]

Stands in for Brackenvow's backend and game node.

  --port N        the port to serve both on; 0 takes a free one
  --data DIR      where the accounts are kept
  --host ADDRESS  the address to listen on; 127.0.0.1 unless given
)";

/// Throws std::invalid_argument.
StandIn::ServerOptions ReadOptions(std::span<char*> arguments)
{
    StandIn::ServerOptions options;
    std::optional<std::uint16_t> port;
    for (std::size_t i = 0; i < arguments.size(); i += 2)
    {
        const std::string name = arguments[i];
        if (name != "--port" && name != "--data" && name != "--host")
            throw std::invalid_argument("There is no option " + name + '.');
        if (i + 1 == arguments.size())
            throw std::invalid_argument(name + " needs a value.");

        if (name == "--port")
            port = TryParseNumber<std::uint16_t>(arguments[i + 1]);
        else if (name == "--data")
            options.DataFolder = arguments[i + 1];
        else
            options.Address = arguments[i + 1];
    }
    if (!port)
        throw std::invalid_argument("--port needs a number from 0 to 65535.");
    if (options.DataFolder.empty())
        throw std::invalid_argument("--data needs a folder.");
    options.Port = *port;
    return options;
}

void Serve(StandIn::ServerOptions options)
{
    // Programs are in build/<preset>/bin/, and all presets share build/content/.
    const auto content = (std::filesystem::canonical("/proc/self/exe") / "../../../content").lexically_normal();
    options.TablesFolder = content / "tables";
    options.PortraitsFolder = content / "portraits";

    // Blocked before the server starts its threads, so that they arrive here.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const StandIn::Server server(options);
    std::cout << "listening on " << server.Origin() << std::endl;
    int received = 0;
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int count, char** values)
{
    const auto arguments = std::span(values, static_cast<std::size_t>(count)).subspan(1);
    if (arguments.size() == 1 && arguments[0] == std::string_view("--help"))
    {
        std::cout << Usage;
        return 0;
    }
    try
    {
        Serve(ReadOptions(arguments));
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
