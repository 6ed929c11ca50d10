#pragma once

namespace Brackenvow
{

class Container;

namespace Wallet
{
class WalletKit;
}

/// From now on, shows the connect dialog over the active scene whenever the kit opens it. `scope` must own the kit.
void ShowConnectDialogFor(Wallet::WalletKit& kit, Container& scope);

} // namespace Brackenvow
