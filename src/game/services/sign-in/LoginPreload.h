#pragma once

#include "base/Injected.h"
#include "game/foundation/assets/ImageCache.h"
#include "game/services/account/AccountCreatureService.h"
#include "game/services/account/StaticDataService.h"
#include "game/services/session/UserService.h"
#include "game/services/sign-in/CreaturePreloaders.h"
#include "game/services/sign-in/Web3ContractDataProvider.h"

namespace Brackenvow
{

/// Warms every cache that the first screens need. It is a member of the sign-in controller, and injected with it.
class LoginPreload
{
public:
    using Report = std::function<void(const std::string& text)>;

    /// Never fails: what goes wrong is logged, and the player gets in all the same. `loadingText` heads the count of
    /// pictures. Cancelling gives up the wait for the creatures and their pictures.
    Task<> Run(std::string loadingText, Report report, CancellationToken token);

private:
    Task<std::vector<CreatureDto>> FetchCreatures(CancellationToken token);
    Task<> LoadPictures(std::vector<CreatureDto> creatures, std::string loadingText, Report report,
                        CancellationToken token);
    void LogFailure(const std::exception& failure) const;

    Injected<ICustomLogger> _logger;
    Injected<SDKWrappers::UserService> _userService;
    Injected<SDKWrappers::AccountCreatureService> _accountCreatureService;
    Injected<SDKWrappers::StaticDataService> _staticDataService;
    Injected<ICreatureDataPreloader> _creatureGeneratorDataProvider;
    Injected<Web3ContractDataProvider> _web3ContractDataProvider;
    Injected<ICreaturePartsPreloader> _creatureGenerator;
    Injected<ImageCache> _imageCache;
};

} // namespace Brackenvow
