#pragma once

#include "base/JsonValue.h"

#include <sys/types.h>

namespace Brackenvow::Testing
{

/// A real wallet, a relay and, when asked for, a chain, all in a process that ends with this object.
/// "peers/wallet.js" lists the commands. The wallet keeps real time, so the game's clock must begin at the present.
class WalletPeer
{
public:
    /// The relay tells the game from the wallet by it.
    static constexpr const char* ProjectId = "game";

    WalletPeer();
    WalletPeer(const WalletPeer&) = delete;
    ~WalletPeer();

    /// Waits for the command's result. Throws if the process has ended.
    JsonValue Do(std::string_view command, std::string_view argument = {});

    std::string State(std::string_view name) { return Do("state")[name].Text(); }

private:
    pid_t _process = 0;
    int _control = -1;
};

} // namespace Brackenvow::Testing
