/*
 * Starts the backend inside the test and checks it mostly from the client's side, through the
 * services of a TestPlayer; some cases send raw requests, open a socket or edit the database
 * instead. The Backend fixture ties together a stepped clock, a ledger with set holdings, a host
 * and one signed-in player, and TourRefunds adds reshuffles and balances to it. Within a test the
 * expected amounts build on one another, so purchases cannot be reordered without changing the
 * figures after them. Later cases build their own server to test portraits, the clock and faulty
 * tables.
 */
#include "base/Json.h"
#include "common/Eventually.h"
#include "common/LogCapture.h"
#include "net/HttpClient.h"
#include "net/server/HttpServer.h"
#include "shared-data/rules/Formation.h"
#include "stand-in/accounts/Account.h"
#include "stand-in/accounts/Database.h"
#include "stand-in/accounts/ITokenLedger.h"
#include "stand-in/backend/Portraits.h"
#include "stand-in/tables/Tables.h"
#include "support/backend/TestBackend.h"
#include "support/backend/TestPlayer.h"
#include "wallet/ethereum/Signatures.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <set>

namespace Brackenvow::StandIn
{

namespace
{

using namespace Testing;
using namespace std::chrono_literals;

template <class T>
T Get(const Sdk::RequestPtr<T>& request)
{
    return TestPlayer::Get(request);
}

// Executes the request directly and not through Get, so that a refusal such as 404 can be compared
// as a number.
int StatusOf(const auto& request)
{
    return request->Execute().StatusCode.value();
}

std::string ReadFile(const std::filesystem::path& file)
{
    // Binary mode keeps the bytes as they are on disk, which the search through database files
    // relies on.
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// Gives the same holdings for whatever address is asked about: 1000 coins and an allowance of 110.
// Raising Transactions plays the part of a new approval, after which the backend counts the
// allowance as unspent again.
struct FixedLedger : ITokenLedger
{
    TokenHoldings HoldingsOf(const Wallet::Address&) override { return {1000, 110, Transactions}; }

    // Atomic because the test raises it while the server, which reads it, is running.
    std::atomic<int> Transactions = 1;
};

class Backend : public testing::Test
{
protected:
    std::vector<AccountEquipmentItemDto> Items() { return Get(Client.AccountEquipmentService()->GetAll()); }

    /// All that the player can see of the account.
    std::string Everything()
    {
        // Tests take this string before and after a step; equal strings show that account,
        // creatures, items and chapters are all untouched.
        return ToJson(Player.Account()) + ToJson(Player.Creatures()) + ToJson(Items()) +
               ToJson(Get(Client.AccountChapterService()->GetAll()));
    }

    Web3SignInDto SignedBy(const Wallet::PrivateKey& key, const char* device = "phone")
    {
        // The nonce is requested with the address in lower case, but the sign-in carries it as
        // ToString spells it. The backend has to match the two whatever their case.
        const std::string address = key.GetAddress().ToString();
        const std::string nonce = Get(Client.UserService()->RequestWeb3SignIn({ToLower(address)})).Nonce;
        return {address, "walletconnect", key.SignPersonalMessage(nonce), nonce, device};
    }

    // The order of these members matters. Host is built from Time and Ledger, Player from Host,
    // and Client refers into Player; they are destroyed in reverse, so the player goes before its
    // server and the server before its clock.
    SteppedClock Time;
    std::shared_ptr<FixedLedger> Ledger = std::make_shared<FixedLedger>();
    TestBackend Host{Time, {.TokenLedger = Ledger}};
    TestPlayer Player{Host.ClientConfig(), "phone"};
    Sdk::GameClientManager& Client = Player.Client();
};

TEST_F(Backend, ANewAccountGivesEveryScreenSomethingToDo)
{
    const AccountDto account = Player.Account();
    EXPECT_FALSE(account.ShowTutorial);
    EXPECT_GT(account.CrystalBalance, 0);
    EXPECT_GT(account.AllowanceCoinBalance, 0);
    EXPECT_EQ(account.Statistic->Level, 1);
    EXPECT_EQ(Items().size(), 3u);

    std::set<std::string> ids;
    std::set<CreatureType> types;
    std::set<RarityType> rarities;
    for (const AccountCreatureDto& creature : Player.Creatures())
    {
        ids.insert(creature.CreatureId);
        types.insert(creature.CreatureRef->Type);
        rarities.insert(creature.CreatureRef->Rarity);
    }
    // Six creatures with six different ids, of four types and three rarities.
    EXPECT_EQ(std::tuple(ids.size(), types.size(), rarities.size()), std::tuple(6u, 4u, 3u));
    // Another device gets an account of its own, whose creatures must not share ids with this one.
    for (const AccountCreatureDto& creature : TestPlayer(Host.ClientConfig(), "tablet").Creatures())
        EXPECT_FALSE(ids.contains(creature.CreatureId));

    // Tutorial mode swaps the account's six creatures for three lent ones.
    Client.Vars().SetTutorialMode(true);
    EXPECT_EQ(Player.Creatures().size(), 3u);
    for (const AccountCreatureDto& creature : Player.Creatures())
        EXPECT_EQ(creature.HealthCurrent, creature.CreatureRef->HealthMax) << "The tutorial's creatures come whole.";
    EXPECT_TRUE(Items().at(2).ForTutorialMode);
    EXPECT_TRUE(Get(Client.AccountService()->SetTutorialStatus(true)).ShowTutorial);
    // An empty change gives back the stored user, which shows that the status was saved and not
    // merely echoed.
    EXPECT_TRUE(Get(Client.UserService()->ModifyCurrent({})).Account->ShowTutorial);
}

TEST_F(Backend, ServesItsTables)
{
    const auto data = Client.StaticDataService();
    EXPECT_EQ(Get(data->GetReshufflePrices()).size(), 2u);
    EXPECT_EQ(Get(data->GetAccountLevels()).back().Level, 50);
    EXPECT_EQ(Get(data->GetAccountRanks()).back().RankName, "Diamond");
    EXPECT_EQ(Get(data->GetCreatureLevels()).front().Level, 1);
    EXPECT_EQ(Get(data->GetDailyReward()).CrystalReward, 5);
    EXPECT_EQ(Get(data->GetGameFee(GameRoomType::PvpRank)).CoinAmount, Decimal(5));
    EXPECT_EQ(Get(Client.StoreService()->GetByFilter({})).at(0).Type(), StoreProductType::Medicine);
    EXPECT_NO_THROW(Client.CheckConnectionService()->PingPong());
    EXPECT_TRUE(Client.NodeManager()->GetServerStatePing().Nodes.at(0).PingInMs);

    // The mission follows the weekday of the server's clock, which starts on a Wednesday here; one
    // day's step must change the answer.
    EXPECT_EQ(Get(Client.DailyMissionService()->GetMy()).Id, "wednesday");
    Time.Advance(24h);
    EXPECT_EQ(Get(Client.DailyMissionService()->GetMy()).Id, "thursday");
}

TEST_F(Backend, TheNodeIsWhereTheClientFoundTheBackend)
{
    // Sent as a raw request so that the test can choose the Host header, from which the backend
    // works out the node's address.
    const auto nodeFor = [&](const char* host) {
        const Net::HttpResponse answer = Net::HttpClient().Send(
            {.Url = Host.Origin() + "/api/app/host/state",
             .Headers = {{"Host", host}, {"Authorization", Client.Vars().Session().Authorization()}}});
        const ServerBundleNodeDto node = FromJson<ServerBundleDto>(answer.Body).Nodes.at(0);
        return node.IpAddress + ':' + std::to_string(node.Port);
    };
    EXPECT_EQ(nodeFor("192.168.1.7:7420"), "192.168.1.7:7420");
    // An IPv6 address must keep its brackets, or its last group could not be told from the port.
    EXPECT_EQ(nodeFor("[::1]:99"), "[::1]:99");
    // This host name bears no port, so the 81 in the answer is the advertised one.
    Host.Server().AdvertiseNodePort(81);
    EXPECT_EQ(nodeFor("game.example"), "game.example:81");
}

TEST_F(Backend, SellsAtItsOwnPricesAndOnlyWhatCanBePaid)
{
    const auto store = Client.StoreService();
    // Small potions cost 10 crystals: 500 - 3 * 10 = 470.
    EXPECT_EQ(Get(store->BuyProduct({"potion_small", 3})).CrystalBalance, 470);
    const StoreBuyResultDto result = Get(store->BuyProduct({"potion_large", 4}));
    EXPECT_TRUE(result.Success);
    // Large potions cost 2 coins, taken from both the balance and the allowance: 100 - 4 * 2 = 92.
    EXPECT_EQ(std::pair(result.CoinBalance, result.AllowanceCoinBalance), std::pair(Decimal(92), Decimal(92)));
    EXPECT_EQ(std::pair(Items()[0].Count, Items()[2].Count), std::pair(8u, 5u));

    const std::string before = Everything();
    // 48 * 10 = 480 is just above the 470 crystals left, and 65535 * 2 far above the 92 coins.
    // Both come back as an unsuccessful result, not as an error status, and must change nothing.
    EXPECT_FALSE(Get(store->BuyProduct({"potion_small", 48})).Success);
    EXPECT_FALSE(Get(store->BuyProduct({"potion_large", 65535})).Success);
    EXPECT_EQ(Everything(), before);
}

TEST_F(Backend, HealsAndLevelsUp)
{
    const auto service = Client.AccountCreatureService();
    const AccountCreatureDto hurt = Player.Creatures().back();
    // A small potion restores 30 health, while the large one fills the creature up.
    EXPECT_EQ(Get(service->UseHeal(hurt.CreatureId, {Items()[0].Id})).HealthCurrent, hurt.HealthCurrent + 30);
    const std::int64_t onlyLarge = Items()[2].Id;
    EXPECT_EQ(Get(service->UseHeal(hurt.CreatureId, {onlyLarge})).HealthCurrent, hurt.CreatureRef->HealthMax);
    // The account had a single large potion. Once it is used, its stack is gone: the id is unknown
    // and two stacks remain.
    EXPECT_EQ(StatusOf(service->UseHeal(hurt.CreatureId, {onlyLarge})), 404);
    EXPECT_EQ(Items().size(), 2u);

    const CreatureDto young = *Player.Creatures().front().CreatureRef;
    const CreatureDto grown = Get(service->UseLevelUp(young.Id));
    EXPECT_EQ(std::pair(grown.Level, grown.HealthMax), std::pair(4.0f, young.HealthMax + 3));
    // Level 4 also opens the third ability, which was locked before.
    EXPECT_TRUE(grown.Abilities[2].IsAvailableForUse && !young.Abilities[2].IsAvailableForUse);
    EXPECT_EQ(Player.Account().CrystalBalance, 400);
    // Two more steps lead from level 4 to 6. The next is refused with 409 and must leave the level
    // at 6.
    for (const int status : {200, 200, 409})
        EXPECT_EQ(StatusOf(service->UseLevelUp(young.Id)), status);
    EXPECT_EQ(Get(service->GetById(young.Id)).CreatureRef->Level, 6);
}

TEST_F(Backend, AReshuffleSellsOnlyWhatItOffered)
{
    using enum CreatureReshuffleType;
    using enum CurrencyType;
    const auto service = Client.AccountCreatureService();
    const CreatureDto creature = *Player.Creatures().front().CreatureRef;
    // Takes the ids from the creature as first read, so the slots name its abilities from before
    // any swap.
    const auto apply = [&](std::size_t slot, const AbilityDto& ability, CreatureReshuffleType type) {
        return service->ApplyReshuffle(creature.Id, creature.Abilities[slot].Id, ability.Id, type, Coin);
    };

    const auto offer = Get(service->RequestReshuffle(creature.Id, Premium, Coin));
    ASSERT_EQ(offer.size(), 3u);
    // Asking again gives the same offer, so nobody can redraw for free until a liked ability turns
    // up.
    EXPECT_EQ(ToJson(Get(service->RequestReshuffle(creature.Id, Premium, Coin))), ToJson(offer));
    EXPECT_EQ(StatusOf(apply(1, offer[2], Regular)), 409) << "the premium offer at the regular price";
    EXPECT_EQ(StatusOf(apply(1, creature.Abilities[0], Premium)), 409) << "not offered";
    EXPECT_EQ(StatusOf(apply(0, offer[2], Premium)), 409) << "the creature's basic attack";
    EXPECT_EQ(StatusOf(apply(3, offer[2], Premium)), 409) << "a locked slot";

    // A premium reshuffle costs 12 coins: 100 - 12 = 88.
    EXPECT_EQ(Get(apply(1, offer[2], Premium)).CoinBalance, 88);
    EXPECT_EQ(Player.Creatures().front().CreatureRef->Abilities[1].Id, offer[2].Id);
    // The purchase closes the offer. Its first ability was on sale a moment ago but can no longer
    // be bought.
    EXPECT_EQ(StatusOf(service->ApplyReshuffle(creature.Id, offer[2].Id, offer[0].Id, Premium, Coin)), 409);

    const AbilityDto drawn = Get(service->RequestReshuffle(creature.Id, Regular, Crystal)).at(0);
    // A regular reshuffle for crystals costs 120: 500 - 120 = 380.
    EXPECT_EQ(Get(service->ApplyReshuffle(creature.Id, offer[2].Id, drawn.Id, Regular, Crystal)).CrystalBalance, 380);

    // A tutorial creature's is paid for like any other.
    Client.Vars().SetTutorialMode(true);
    const CreatureDto lent = *Player.Creatures().front().CreatureRef;
    const AbilityDto swap = Get(service->RequestReshuffle(lent.Id, Regular, Coin)).at(0);
    const StoreBuyResultDto paid = Get(service->ApplyReshuffle(lent.Id, lent.Abilities[1].Id, swap.Id, Regular, Coin));
    // The regular price in coins is 5: 88 - 5 = 83.
    EXPECT_EQ(paid.CoinBalance, 83);
    EXPECT_EQ(paid.AllowanceCoinBalance, 83);
}

/// Coins, allowance and crystals.
using Balances = std::tuple<double, double, double>;

Balances BalancesOf(const AccountDto& account)
{
    return {account.CoinBalance, account.AllowanceCoinBalance, account.CrystalBalance};
}

// Compares balances before and after the tutorial is stored as shown. Reshuffles of the tutorial's
// creatures made before that are owed back; those of the player's own creatures are not.
class TourRefunds : public Backend
{
protected:
    /// Reshuffles the second ability of the first of the player's own creatures, or of the tutorial's.
    Balances Reshuffle(bool isLent, CreatureReshuffleType type, CurrencyType currency)
    {
        const auto service = Client.AccountCreatureService();
        // Tutorial mode is on only while the creature is looked up. The reshuffle itself names it
        // by id, so the refund has to depend on whose creature it is and not on the mode at the
        // time.
        Client.Vars().SetTutorialMode(isLent);
        const CreatureDto creature = *Player.Creatures().front().CreatureRef;
        Client.Vars().SetTutorialMode(false);
        const AbilityDto drawn = Get(service->RequestReshuffle(creature.Id, type, currency)).at(0);
        const StoreBuyResultDto paid =
            Get(service->ApplyReshuffle(creature.Id, creature.Abilities[1].Id, drawn.Id, type, currency));
        EXPECT_TRUE(paid.Success);
        // The shop answers in Decimal and the account in double. The amounts here are whole
        // numbers, so the conversion is exact and the tuples can be compared with ==.
        return {paid.CoinBalance.ToDouble(), paid.AllowanceCoinBalance.ToDouble(), paid.CrystalBalance.ToDouble()};
    }

    /// Stores the tutorial as shown, and gives the account as that answer and the next refresh show it.
    Balances StoreAsShown()
    {
        const Balances answered = BalancesOf(Get(Client.AccountService()->SetTutorialStatus(true)));
        // The refund must be stored and not just shown in the answer, so a fresh read has to agree
        // with it.
        EXPECT_EQ(BalancesOf(Player.Account()), answered);
        return answered;
    }
};

TEST_F(TourRefunds, TheToursReshufflesAreChargedAtOnceAndGivenBackOnceWhenTheTutorialIsStoredAsShown)
{
    using enum CreatureReshuffleType;
    using enum CurrencyType;
    const auto [coins, allowance, crystals] = BalancesOf(Player.Account());

    // While the tour runs, one of the player's own creatures is reshuffled too: that stays paid for.
    EXPECT_EQ(Reshuffle(false, Regular, Coin), Balances(coins - 5, allowance - 5, crystals));
    // The tutorial's are charged at once, as the game shows them.
    EXPECT_EQ(Reshuffle(true, Regular, Coin), Balances(coins - 10, allowance - 10, crystals));
    // Adds the premium price of 12 to the 10 already spent, 22 in all; the next step adds 120
    // crystals.
    EXPECT_EQ(Reshuffle(true, Premium, Coin), Balances(coins - 22, allowance - 22, crystals));
    EXPECT_EQ(Reshuffle(true, Regular, Crystal), Balances(coins - 22, allowance - 22, crystals - 120));
    EXPECT_EQ(BalancesOf(Player.Account()), Balances(coins - 22, allowance - 22, crystals - 120));

    // Of the 22 coins, 17 went on the tutorial's creatures and come back with the 120 crystals.
    // The 5 for the player's own creature stay spent.
    const Balances kept(coins - 5, allowance - 5, crystals);
    EXPECT_EQ(StoreAsShown(), kept);
    EXPECT_EQ(StoreAsShown(), kept) << "given back twice";
    // A debt that is settled only in memory would be paid a second time after this.
    Host.Restart();
    EXPECT_EQ(StoreAsShown(), kept) << "given back again after a restart";

    // Once the tutorial has been shown, a reshuffle of its creatures is not the tour's, and stays paid for.
    EXPECT_EQ(Reshuffle(true, Regular, Coin), Balances(coins - 10, allowance - 10, crystals));
    EXPECT_EQ(StoreAsShown(), Balances(coins - 10, allowance - 10, crystals));
    EXPECT_TRUE(Player.Account().ShowTutorial);
}

TEST_F(TourRefunds, AReshuffleTheTourCouldNotPayForIsNotGivenBack)
{
    using enum CreatureReshuffleType;
    using enum CurrencyType;
    const Balances start = BalancesOf(Player.Account());
    const auto service = Client.AccountCreatureService();
    Client.Vars().SetTutorialMode(true);
    const CreatureDto lent = *Player.Creatures().front().CreatureRef;
    Client.Vars().SetTutorialMode(false);

    // Crystal reshuffles until the purse runs dry: the refused ones took nothing, so nothing of theirs is owed.
    std::string ability = lent.Abilities[1].Id;
    int refused = 0;
    // 500 crystals pay for four reshuffles at 120 and leave 20, so the other four of the eight
    // tries are refused.
    for (int tries = 0; tries < 8; ++tries)
    {
        const AbilityDto drawn = Get(service->RequestReshuffle(lent.Id, Regular, Crystal)).at(0);
        if (Get(service->ApplyReshuffle(lent.Id, ability, drawn.Id, Regular, Crystal)).Success)
            ability = drawn.Id;
        else
            ++refused;
    }
    ASSERT_GT(refused, 0) << "the crystals never ran out";
    // Exactly the four paid ones come back: 20 + 4 * 120 = 500. Counting the refused tries as well
    // would leave the account richer than it began.
    EXPECT_EQ(StoreAsShown(), start);
}

TEST_F(TourRefunds, AWalletGetsBackOnlyTheAllowanceThatItStillCountsAsSpent)
{
    using enum CreatureReshuffleType;
    using enum CurrencyType;
    const Wallet::PrivateKey key(Bytes(32, 1));
    ASSERT_TRUE(Get(Client.UserService()->VerifyWeb3SignIn(SignedBy(key))).WalletLinked);
    const auto [coins, allowance, crystals] = BalancesOf(Player.Account());

    // The allowance falls from 110 to 98.
    EXPECT_EQ(Reshuffle(true, Premium, Coin), Balances(coins - 12, allowance - 12, crystals));
    // The new approval wipes out what had been spent, so the next reshuffle takes the allowance
    // from 110 to 105.
    ++Ledger->Transactions;
    EXPECT_EQ(Reshuffle(true, Regular, Coin), Balances(coins - 17, allowance - 5, crystals)) << "approved again";
    // All 17 coins return, but just 5 of the allowance, since the approval already made up for the
    // other 12. Giving back 17 would lift it to 122, above the approved 110.
    EXPECT_EQ(StoreAsShown(), Balances(coins, allowance, crystals));
}

TEST_F(Backend, PaysTheDailyRewardOnceAndKeepsTheBestStars)
{
    // The first claim pays 5 crystals on top of 500.
    EXPECT_EQ(Get(Client.AccountService()->ClaimDailyReward()).CrystalBalance, 505);
    Time.Advance(23h);
    // 23 hours later it is still too soon. A further 26 hours on, the second claim pays 10: 505 +
    // 10 = 515.
    EXPECT_EQ(StatusOf(Client.AccountService()->ClaimDailyReward()), 409);
    Time.Advance(26h);
    EXPECT_EQ(Get(Client.AccountService()->ClaimDailyReward()).CrystalBalance, 515);

    for (const AccountChapterUpdateLevelDto save :
         {AccountChapterUpdateLevelDto{1, 1, 1}, {0, 2, 3}, {0, 1, 2}, {0, 2, 1}})
        Get(Client.AccountChapterService()->Save(save));
    EXPECT_EQ(ToJson(Get(Client.AccountChapterService()->GetAll())),
              R"([{"Number":0,"Levels":[{"Level":1,"Stars":2},{"Level":2,"Stars":3}]},)"
              R"({"Number":1,"Levels":[{"Level":1,"Stars":1}]}])");
}

TEST_F(Backend, AWalletSignsInWithItsOwnSignatureOfAFreshNonce)
{
    const Wallet::PrivateKey key(Bytes(32, 1));
    const Wallet::PrivateKey otherKey(Bytes(32, 2));
    const auto users = Client.UserService();
    const std::string deviceAccount = Player.Id();

    Web3SignInDto forged = SignedBy(key);
    // The right wallet and nonce, but signed with another key.
    forged.Signature = otherKey.SignPersonalMessage(forged.Nonce);
    EXPECT_EQ(StatusOf(users->VerifyWeb3SignIn(forged)), 401);
    // Now signature and wallet agree, so the only thing left to refuse is that the nonce was given
    // to a different wallet.
    forged.WalletId = otherKey.GetAddress().ToString();
    EXPECT_EQ(StatusOf(users->VerifyWeb3SignIn(forged)), 401) << "another wallet's nonce";
    const Web3SignInDto stale = SignedBy(key);
    // Long enough for the nonce to run out; the signature itself is still correct.
    Time.Advance(11min);
    EXPECT_EQ(StatusOf(users->VerifyWeb3SignIn(stale)), 401);

    const Web3SignInDto good = SignedBy(key);
    const UserAuthDto user = Get(users->VerifyWeb3SignIn(good));
    EXPECT_TRUE(user.WalletLinked);
    // Linking a wallet keeps the account that the device already had.
    EXPECT_EQ(user.Id, deviceAccount);
    // The ledger's 1000 coins are added to the account's 100, whereas its allowance of 110
    // replaces the former 100.
    EXPECT_EQ(std::pair(user.Account->CoinBalance, user.Account->AllowanceCoinBalance), std::pair(1100.0, 110.0));
    // 56 * 2 = 112 exceeds the allowance of 110 although the coins would suffice. At 55 the price
    // is exactly 110, which is allowed and leaves 1100 - 110 = 990.
    EXPECT_EQ(Get(Client.StoreService()->BuyProduct({"potion_large", 56})).ErrMessage,
              "The coin allowance is too low.");
    EXPECT_EQ(Get(Client.StoreService()->BuyProduct({"potion_large", 55})).CoinBalance, 990);
    EXPECT_EQ(Player.Account().AllowanceCoinBalance, 0);
    ++Ledger->Transactions;
    EXPECT_EQ(Player.Account().AllowanceCoinBalance, 110) << "approved again";
    EXPECT_EQ(Get(Client.StoreService()->BuyProduct({"potion_large", 1})).AllowanceCoinBalance, 108);
    // The same message succeeded above, so a nonce must be used up by its first success.
    EXPECT_EQ(StatusOf(users->VerifyWeb3SignIn(good)), 401) << "a replay";

    // The wallet leads a second device to the same account, while a different wallet gets another
    // one.
    EXPECT_EQ(Get(users->VerifyWeb3SignIn(SignedBy(key, "tablet"))).Id, deviceAccount);
    EXPECT_NE(Get(users->VerifyWeb3SignIn(SignedBy(otherKey))).Id, deviceAccount);
    // Giving a wallet's address as the user id in a plain sign-in must not open that wallet's
    // account, because it proves nothing about the key.
    EXPECT_NE(Get(users->SignIn({good.WalletId, "thief"})).Id, deviceAccount);
}

TEST_F(Backend, KeepsAccountsAcrossARestartAndNoSecretInTheClear)
{
    // An identifier this distinctive cannot turn up in the files by chance, as a short word might.
    TestPlayer careful(Host.ClientConfig(), "a device identifier");
    // Goes through the whole data folder and not just the main database, since a database may keep
    // recent writes in files beside it.
    for (const auto& file : std::filesystem::directory_iterator(Host.DataFolder()))
    {
        EXPECT_EQ(ReadFile(file).find("a device identifier"), std::string::npos);
        EXPECT_EQ(ReadFile(file).find(careful.Client().Vars().Session().ApiSessionToken), std::string::npos);
    }

    Get(Client.StoreService()->BuyProduct({"potion_small", 1}));
    const std::string before = Everything();
    Host.Restart();
    // Read with the session from before the restart, so that session has to survive as well as the
    // account.
    EXPECT_EQ(Everything(), before);
    // The device's identifier still finds the account, though it is not stored in readable form.
    EXPECT_EQ(TestPlayer(Host.ClientConfig(), "phone").Id(), Player.Id());
}

TEST_F(Backend, BadRequestsAreExplainedAndChangeNothing)
{
    const std::string creatures = "/api/app/accountcreatures/";
    const std::string own = creatures + Player.Creatures().front().CreatureId;
    const std::string foreign = creatures + TestPlayer(Host.ClientConfig(), "tablet").Creatures().back().CreatureId;
    const std::string buy = "/api/app/store/products/buy";
    const std::string before = Everything();
    const auto expect = [&](int status, const std::string& method, const std::string& path, const std::string& body,
                            const std::string& authorization) {
        const Net::HttpResponse answer =
            Net::HttpClient().Send({method, Host.Origin() + path, {{"Authorization", authorization}}, body});
        // ASSERT leaves only this lambda, so one wrong answer does not keep the remaining requests
        // from being tried.
        ASSERT_EQ(answer.Status, status) << method << ' ' << path << ' ' << body;
        EXPECT_NE(FromJson<UiException>(answer.Body).Message, "");
    };

    // Another account's creature answers 404, just as an unknown id does, so the reply does not
    // reveal that it exists. The bodies include a zero and a negative quantity, one above the
    // limit, a broken byte in an unfinished string, and 100,000 opening brackets, which a parser
    // must refuse without exhausting its stack.
    const struct
    {
        int Status;
        std::string Method, Path, Body;
    } requests[] = {
        {404, "GET", foreign},
        {404, "POST", foreign + "/level-up", "{}"},
        {404, "POST", foreign + "/use-heal", R"({"EquipmentItemId":1})"},
        {404, "GET", foreign + "/request-reshuffle?reshuffleType=Regular&currencyType=Coin"},
        {404, "GET", creatures + "'%20OR%201=1--"},
        {409, "POST", own + "/use-heal", R"({"EquipmentItemId":1})"},
        {404, "POST", own + "/use-heal", R"({"EquipmentItemId":4})"},
        {400, "GET", own + "/request-reshuffle?reshuffleType=Premium&currencyType=Crystal"},
        {400, "GET", own + "/request-reshuffle?reshuffleType=7&currencyType=Coin"},
        {400, "POST", own + "/apply-reshuffle?reshuffleType=Regular&currencyType=Coin"},
        {400, "POST", buy, R"({"ProductId":"potion_small","Quantity":0})"},
        {400, "POST", buy, R"({"ProductId":"potion_small","Quantity":-1})"},
        {400, "POST", buy, R"({"ProductId":"potion_small","Quantity":65537})"},
        {404, "POST", buy, R"({"ProductId":"dragon","Quantity":1})"},
        {400, "POST", buy, "{\"ProductId\":\"\xff"},
        {400, "POST", buy, std::string(100'000, '[')},
        {400, "POST", buy, "null"},
        {400, "POST", "/api/app/account/chapters", R"({"Number":0,"Level":1,"Stars":4})"},
        {404, "POST", "/api/app/account/chapters", R"({"Number":9,"Level":1,"Stars":3})"},
        {400, "PUT", "/api/app/account/set-tutorial-status?isShowed=perhaps", "null"},
        {400, "POST", "/api/app/user/sign-in", "{}"},
        {400, "POST", "/api/app/user/request-web3-sign-in", R"({"WalletId":"0x12"})"},
        {404, "GET", "/api/app/staticdata/game/9/fee"},
        {404, "GET", "/portraits/..%2Ftables%2Feconomy.json"},
        {405, "GET", buy},
    };
    // Sent with a valid session, so that each refusal is due to the request and not to the
    // sign-in.
    for (const auto& [status, method, path, body] : requests)
        expect(status, method, path, body, Client.Vars().Session().Authorization());

    const std::pair<std::string, std::string> guarded[] = {{"GET", "/api/app/user/current"},
                                                           {"POST", buy},
                                                           {"POST", own + "/level-up"},
                                                           {"PUT", "/api/app/account/daily-reward/claim"},
                                                           {"GET", "/api/app/host/state"},
                                                           {"GET", "/api/games/current"},
                                                           {"POST", "/api/CheckConnection/ping-pong"},
                                                           {"POST", "/s/c/negotiate"}};
    for (const auto& [method, path] : guarded)
    {
        // Tries no authorization and then a well-formed token that belongs to no session. Both
        // must give 401, before the empty body or anything else is judged.
        for (const std::string& authorization : {std::string(), "Bearer " + std::string(64, 'a')})
            expect(401, method, path, "", authorization);
    }
    // Covers both loops: nothing refused above may have left a trace in the account.
    EXPECT_EQ(Everything(), before);
}

TEST(Portraits, AreListedAndServedOnceTheirFileExists)
{
    const TemporaryDirectory folder;
    const Server server({.DataFolder = folder.Path() / "data",
                         .TablesFolder = SourceDirectory() / "content/tables",
                         .PortraitsFolder = folder.Path()});
    const TestPlayer player({.ServerHost = server.Origin()}, "phone");
    // Without a picture file the creature names no address at all, so a client is not sent after a
    // missing image.
    EXPECT_TRUE(player.Creatures().front().CreatureRef->ImageUrl.IsAbsent());

    // Written while the server is already running, so the folder must be consulted again for later
    // answers.
    std::ofstream(folder.Path() / "pip.png") << "picture";
    std::ofstream(folder.Path() / "stranger.png") << "private";
    EXPECT_EQ(Net::HttpClient().Send({.Url = player.Creatures().front().CreatureRef->ImageUrl}).Body, "picture");
    // The file exists in the folder, but no creature in the tables goes by that name, so it is not
    // served.
    EXPECT_EQ(Net::HttpClient().Send({.Url = server.Origin() + "/portraits/stranger.png"}).Status, 404);
}

TEST(Portraits, AreReadOnceAndSharedByEveryAnswer)
{
    const TemporaryDirectory folder;
    const Portraits portraits(Tables::Load(SourceDirectory() / "content/tables"), folder.Path());
    std::ofstream(folder.Path() / "pip.png") << "picture";
    const Net::HttpResponse first = portraits.Serve("pip.png");
    // With the file gone, the second answer can only come from memory.
    std::filesystem::remove(folder.Path() / "pip.png");
    const Net::HttpResponse second = portraits.Serve("pip.png");

    // Thousands of clients that leave it unread then pin one copy between them.
    ASSERT_NE(first.SharedBody, nullptr);
    EXPECT_EQ(*first.SharedBody, "picture");
    // Compares the pointers and not the text, since equal copies would not show that the bytes are
    // shared.
    EXPECT_EQ(second.SharedBody, first.SharedBody);
    EXPECT_TRUE(first.Body.empty());
}

TEST_F(Backend, ARowThatNoAccountCouldHaveComeToIsRefusedAndNamedInTheLog)
{
    // Opens the running server's own database file, so each edit below reaches the next request
    // without a restart.
    Database database(Host.DataFolder() / "accounts.sqlite");
    const std::string id = Player.Id();
    const std::string sound = database.Run("SELECT json FROM accounts WHERE id = ?", {id}).value();
    const std::string creature = FromJson<Account>(sound).Creatures[0].Id;
    const auto ask = [&] {
        return Net::HttpClient().Send({"GET",
                                       Host.Origin() + "/api/app/user/current",
                                       {{"Authorization", Client.Vars().Session().Authorization()}}});
    };

    // Each entry pairs the words expected in the log with an edit that spoils one field of a sound
    // account.
    const struct
    {
        std::string Fault;
        std::function<void(Account&)> Edit;
    } edits[] = {
        {"Crystals is -5", [](Account& account) { account.Crystals = -5; }},
        {"Coins is -1", [](Account& account) { account.Coins = -1; }},
        {"Allowance is -0.5", [](Account& account) { account.Allowance = Decimal::TryParse("-0.5").value(); }},
        {"TourCrystalsOwed is -120", [](Account& account) { account.TourCrystalsOwed = -120; }},
        {"Statistic.Level is 99", [](Account& account) { account.Statistic.Level = 99; }},
        {"Statistic.RankPoints is -3", [](Account& account) { account.Statistic.RankPoints = -3; }},
        {"Statistic.Rank is 40", [](Account& account) { account.Statistic.Rank = 40; }},
        {"creature " + creature + "'s Level is 1.5", [](Account& account) { account.Creatures[0].Level = 1.5f; }},
        {"creature " + creature + "'s Health is 1000", [](Account& account) { account.Creatures[0].Health = 1000; }},
        {"creature " + creature + "'s Health is -1", [](Account& account) { account.Creatures[0].Health = -1; }},
        {"mission 1.1's Stars is 7",
         [](Account& account) { account.Chapters = {{.Number = 1, .Levels = {{.Level = 1, .Stars = 7}}}}; }},
        {"Id is someone else", [](Account& account) { account.Id = "someone else"; }},
    };
    for (const auto& [fault, edit] : edits)
    {
        // Starts from the sound account each time, so that faults do not pile up and the log can
        // name just the one.
        Account damaged = FromJson<Account>(sound);
        edit(damaged);
        database.Run("UPDATE accounts SET json = ? WHERE id = ?", {ToJson(damaged), id});
        // Created right before the request, so it holds what this request logs and nothing from
        // the round before.
        const LogCapture logged;
        const Net::HttpResponse answer = ask();
        EXPECT_EQ(answer.Status, 500) << fault;
        EXPECT_THAT(FromJson<UiException>(answer.Body).Message, testing::HasSubstr("damaged")) << fault;
        // Exactly one entry is allowed, naming both the account and the fault; the player is told
        // only that the account is damaged.
        EXPECT_THAT(logged.Problems(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("account " + id),
                                                                           testing::HasSubstr(fault))));
    }

    const LogCapture logged;
    // Edits the text of the row instead of an Account, because the count is unsigned and could not
    // hold a negative number.
    database.Run("UPDATE accounts SET json = ? WHERE id = ?", {ReplaceAll(sound, R"("Count":)", R"("Count":-)"), id});
    EXPECT_EQ(ask().Status, 500) << "counts below zero";
    EXPECT_THAT(logged.Problems(), testing::ElementsAre(testing::HasSubstr("Count")));

    database.Run("UPDATE accounts SET json = ? WHERE id = ?", {sound, id});
    EXPECT_EQ(ask().Status, 200);
    // After the sound row is put back the account works again, and reading it must leave the row
    // exactly as it was.
    EXPECT_EQ(database.Run("SELECT json FROM accounts WHERE id = ?", {id}), sound);
}

TEST(ServerClock, TimesTheConnectionsByTheServersOwnClock)
{
    SteppedClock clock;
    TestBackend host{clock};
    const std::string origin = host.Origin();
    const TimeSpan limit = Net::HttpServerOptions().RequestTimeout;
    // A client that sends the start of a request and no more.
    const int slow = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Closes the socket on every way out, including a failed ASSERT. A shared pointer calls its
    // deleter even when it holds null, which a unique pointer would not do.
    const auto closing = std::shared_ptr<void>(nullptr, [slow](void*) { close(slow); });
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(std::stoi(origin.substr(origin.rfind(':') + 1)))),
                        .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(connect(slow, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // The blank line that ends the headers is missing, so the server has to go on waiting for the
    // rest.
    const std::string_view start = "GET /api/app/user/current HTTP/1.1\r\n";
    ASSERT_EQ(send(slow, start.data(), start.size(), MSG_NOSIGNAL), std::ssize(start));
    // Real seconds, not the stepped clock's. If the server never closes the connection, read gives
    // up after this with EAGAIN and the test fails instead of hanging.
    const timeval patience{.tv_sec = 60};
    setsockopt(slow, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);

    // Like the node's alarm, the connections' watch waits on the server's clock, so that a test that steps it rings
    // both and none falls behind.
    EXPECT_TRUE(Eventually([&] { return std::ranges::count(clock.PendingSleeps(), limit) > 0; }, 10s))
        << "the HTTP server's deadline watch does not wait on the server's clock, as the node's alarm does";
    host.Advance(limit);
    char answer[4096];
    // A read that finds the connection closed returns 0 and leaves errno alone, so an old value
    // could be mistaken for a timeout.
    errno = 0;
    // Skips whatever the server may send before it closes; only the way the loop ends matters.
    while (read(slow, answer, sizeof answer) > 0)
        continue;
    EXPECT_NE(errno, EAGAIN) << "a request half sent outlasts its time on the server's clock";
}

/// One creature more than the game's formation has places for.
void Overfill(std::vector<CreatureRow>& side)
{
    // Stops at one above PartySize, which is 4 for a side that holds 3. The side must have a first
    // creature to copy.
    for (int extra = 0; side.size() <= Formation::PartySize; ++extra)
    {
        side.push_back(side.front());
        // The copies get ids of their own, extra0 and so on, so that the number of creatures is
        // the fault and not a repeated id.
        side.back().Id = "extra" + std::to_string(extra);
    }
}

TEST(ServerTables, AFaultStopsTheStartAndIsNamed)
{
    // Pairs an edit of the loaded tables with a pattern for the message, which has to name the
    // file and the place. Missions are counted from one in the message, so index 1 is reported as
    // mission 2.
    const std::pair<void (*)(Tables&), const char*> faults[] = {
        {[](Tables& tables) { tables.Starters[0].Abilities[0] = "ember_flik"; }, "starters.json.*pip.*ember_flik"},
        {[](Tables& tables) { Overfill(tables.Chapters[0].Missions[1].Enemies); },
         "chapters.json: chapter 0, mission 2 fields 4 creatures, but a side of a battle holds 3"},
        {[](Tables& tables) { Overfill(tables.DailyMissions[3].Enemies); },
         "daily-missions.json: .* fields 4 creatures"},
        {[](Tables& tables) { Overfill(tables.Tutorial.EnemyCreatures); }, "tutorial.json: the enemy's side fields 4"},
    };
    for (const auto& [fault, named] : faults)
    {
        SteppedClock clock;
        // The constructor itself must throw, so a server with faulty tables never gets as far as
        // answering requests.
        EXPECT_THAT([&] { TestBackend(clock, {.EditTables = fault}); },
                    testing::ThrowsMessage<JsonError>(testing::ContainsRegex(named)))
            << named;
    }
}

} // namespace

} // namespace Brackenvow::StandIn
