/*
 * Loads the data providers, then the player's creatures, their pictures and their parts, each step
 * waiting for the one before. Progress texts leave through the report callback. Failures in these
 * steps are logged and go no further, and Run then still waits for the static data.
 */
#include "game/services/sign-in/LoginPreload.h"

#include "base/Completion.h"
#include "base/Waits.h"

#include <fmt/core.h>

#include <algorithm>

namespace Brackenvow
{

Task<> LoginPreload::Run(std::string loadingText, Report report, CancellationToken token)
{
    try
    {
        co_await _creatureGeneratorDataProvider->Preload();
        co_await _web3ContractDataProvider->Preload();

        // Declared outside the inner try because it tells how far a cancelled run got. Cancelled
        // during the fetch, it is empty and the parts are skipped; cancelled during the pictures,
        // it is set and the parts are still loaded.
        std::optional<std::vector<CreatureDto>> creatures;
        try
        {
            creatures = co_await FetchCreatures(token);
            co_await LoadPictures(*creatures, loadingText, report, token);
        }
        catch (const OperationCanceled& cancellation)
        {
            LogFailure(cancellation);
        }
        if (creatures)
            co_await _creatureGenerator->Preload(*creatures, report);
    }
    catch (const std::exception& failure)
    {
        LogFailure(failure);
    }

    // The first screens read the rank and level tables as soon as they show.
    co_await WaitWhile([this] { return _staticDataService->IsLoading(); });
}

Task<std::vector<CreatureDto>> LoginPreload::FetchCreatures(CancellationToken token)
{
    // The callbacks hold copies of `answer`, since this function may return before the service
    // replies. A failed request sets a result too, so that the wait ends.
    const Completion<std::vector<CreatureDto>> answer;
    const auto onList = [answer](const std::vector<AccountCreatureDto>& owned) {
        std::vector<CreatureDto> creatures;
        for (const AccountCreatureDto& creature : owned)
            if (creature.CreatureRef)
                creatures.push_back(*creature.CreatureRef);
        answer.SetResult(std::move(creatures));
    };
    // A service does not answer once the player has signed out.
    if (_userService->IsAuthorized())
        _accountCreatureService->GetAll({{}, onList, [answer] { answer.SetResult(); }});
    else
        answer.SetResult();
    return answer.Wait(std::move(token));
}

Task<> LoginPreload::LoadPictures(std::vector<CreatureDto> creatures, std::string loadingText, Report report,
                                  CancellationToken token)
{
    std::vector<std::string> urls;
    for (const CreatureDto& creature : creatures)
        if (!creature.ImageUrl.empty() && std::ranges::count(urls, std::string(creature.ImageUrl)) == 0)
            urls.push_back(creature.ImageUrl);

    const CancellationSource thisWait;
    std::size_t loadedCount = 0;
    const auto onPicture = [&](const SpritePtr&) {
        report(fmt::format("{0} {1}/{2}", loadingText, ++loadedCount, urls.size()));
    };
    for (const std::string& url : urls)
        _imageCache->LoadImage(url, {thisWait.Token(), onPicture});
    // Three creatures of which two share a picture give two URLs, so the texts end in 1/2 and then
    // 2/2. With no URLs the condition holds at once.
    co_await WaitUntil([&] { return loadedCount == urls.size(); }, std::move(token));
}

void LoginPreload::LogFailure(const std::exception& failure) const
{
    _logger->OnLogError("MetamaskController: PreloadCreatureSprites", failure.what());
}

} // namespace Brackenvow
