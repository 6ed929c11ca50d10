/*
 * Starts the wallet's script under Node and talks to it over a socket pair, with one line of JSON
 * for each command and one for its answer.
 */
#include "wallet/support/WalletPeer.h"

#include "common/Paths.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Brackenvow::Testing
{

WalletPeer::WalletPeer()
{
    int ends[2];
    // Close-on-exec keeps the parent's end out of the child, which could otherwise never see it
    // close. The copy made as descriptor 3 stays open.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::system_error(errno, std::generic_category());
    _control = ends[0];
    // After 120 seconds of silence a read fails, and Do throws instead of hanging.
    const timeval patience{.tv_sec = 120};
    setsockopt(_control, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 3);
    std::string program = "node";
    std::string script = SourceDirectory() / "tests/wallet/peers/wallet.js";
    char* const arguments[] = {program.data(), script.data(), nullptr};
    const int error = posix_spawnp(&_process, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this copy stayed open, the death of the child would not end a read.
    close(ends[1]);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "Cannot start node");
}

WalletPeer::~WalletPeer()
{
    // Closing comes first, as it tells the process to end; waiting first would block forever.
    close(_control);
    waitpid(_process, nullptr, 0);
}

JsonValue WalletPeer::Do(std::string_view command, std::string_view argument)
{
    const std::string line = JsonValue::Object({{"command", command}, {"argument", argument}}).Dump() + '\n';
    // If the process is gone, this raises no signal, and the read below reports it.
    send(_control, line.data(), line.size(), MSG_NOSIGNAL);

    std::string answer;
    // A stream may deliver an answer in pieces, so only the newline completes it.
    while (!answer.ends_with('\n'))
    {
        std::array<char, 4096> buffer;
        const ssize_t count = read(_control, buffer.data(), buffer.size());
        if (count <= 0)
            throw std::runtime_error("The wallet's process did not answer \"" + std::string(command) + '"');
        answer.append(buffer.data(), count);
    }
    return JsonValue::Parse(answer);
}

} // namespace Brackenvow::Testing
