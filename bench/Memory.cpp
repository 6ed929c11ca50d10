#include "Memory.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace Brackenvow::Bench
{

double Megabytes(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / 1024;
    throw std::runtime_error("The system does not tell how much memory is in use.");
}

} // namespace Brackenvow::Bench
