/*
 * Turns the words of a command line into the options for a launch. Parse walks the words once,
 * from the second on, and an option either sets a flag or takes the word after it as its value.
 * The first unknown option or missing value ends the walk with an exception.
 */
#include "player/CommandLine.h"

#include <stdexcept>

namespace Brackenvow
{

const char* const CommandLine::Help = R"(Usage: brackenvow [options]

Brackenvow, a turn-based creature battle game. The mouse is the finger, and Escape is the back button.

  --server URL   play on the backend at URL
  --data DIR     keep the sign-in, the settings and the log in DIR
                 (otherwise in $XDG_DATA_HOME/brackenvow or ~/.local/share/brackenvow)
  --scene NAME   start in that scene instead of the game's first
  --help         show this text
)";

CommandLine CommandLine::Parse(std::span<const std::string> words)
{
    CommandLine line;
    for (size_t i = 1; i < words.size(); ++i)
    {
        const std::string& option = words[i];
        // Moves the shared index on to the value, so the loop does not read that word as an
        // option. `--data --help` throws instead of naming a folder.
        const auto value = [&] {
            if (++i == words.size() || words[i].empty() || words[i].starts_with("--"))
                throw std::invalid_argument(option + " needs a value. See --help.");
            return words[i];
        };

        if (option == "--help" || option == "-h")
            line.WantsHelp = true;
        else if (option == "--data")
            line.DataFolder = value();
        else if (option == "--server")
            line.Launch.Server = value();
        else if (option == "--scene")
            line.Launch.Scene = value();
        else
            throw std::invalid_argument("There is no option " + option + ". See --help.");
    }
    return line;
}

} // namespace Brackenvow
