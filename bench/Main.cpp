#include "Commands.h"

#include <fmt/core.h>

#include <exception>
#include <vector>

namespace
{

using namespace Brackenvow;

const struct
{
    std::string_view Name;
    std::string_view Parameters;
    std::size_t MinArguments;
    std::size_t MaxArguments;
    void (*Run)(Bench::Arguments);
} Commands[] = {
    {"game", "", 0, 0, Bench::Game},
    {"idle-sockets", "[COUNT]", 0, 1, Bench::IdleSockets},
    {"crowd", "[COUNT]", 0, 1, Bench::Crowd},
    {"hub-flood", "[--unlimited]", 0, 1, Bench::HubFlood},
    {"payload", "FILE", 1, 1, Bench::Payload},
    {"guest",
     "held-hubs|half-sent|unread|busy-hubs|large-records|unfinished-records|half-sent-bodies|hub-table|"
     "rooms|rooms-again [CONNECTIONS]",
     1, 2, Bench::Guest},
};

} // namespace

int main(int argc, char** argv)
try
{
    const std::vector<std::string> words(argv + 1, argv + argc);
    for (const auto& command : Commands)
    {
        if (words.size() > command.MinArguments && words.size() <= command.MaxArguments + 1 && words[0] == command.Name)
        {
            command.Run(std::span(words).subspan(1));
            return 0;
        }
    }
    for (const auto& command : Commands)
        fmt::print(stderr, "usage: brackenvow-bench {} {}\n", command.Name, command.Parameters);
    return 2;
}
catch (const std::exception& error)
{
    fmt::print(stderr, "brackenvow-bench: {}\n", error.what());
    return 1;
}
