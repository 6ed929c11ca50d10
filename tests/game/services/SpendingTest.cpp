/*
 * Checks that the balances the client holds agree with the server's after purchases, creature
 * reshuffles and the daily reward, and that failed calls change nothing and leave a line in the
 * log. The fixture signs in first and then reads the balances from both sides as arrays that can
 * be compared directly. A request is made with a reply callback, and Answer turns that into a
 * value the test can check. The last test points the client at small servers of its own that give
 * one fixed bad answer each.
 */
#include "ServicesTest.h"

#include "client-sdk/GameClient.h"
#include "game/services/account/AccountService.h"
#include "game/services/account/StoreService.h"
#include "game/services/backend/BackendCalls.h"
#include "net/server/HttpServer.h"

namespace Brackenvow::Testing
{
namespace
{

using namespace SDKWrappers;

class Spending : public ServicesTest
{
protected:
    using Balances = std::array<double, 3>;

    Spending() { SignIn(); }

    // The order is coins, allowance coins, crystals. OnServer must keep the same order, because
    // the arrays are compared whole and the tests pick out index 0 for coins and index 2 for
    // crystals.
    Balances Local() const
    {
        return {double(User.Coins().Value()), double(User.AllowanceCoins().Value()), double(User.Crystals().Value())};
    }

    Balances OnServer()
    {
        const AccountDto account = Game.Account().Account();
        return {account.CoinBalance, account.AllowanceCoinBalance, account.CrystalBalance};
    }

    bool Buy(const StoreProductDto& product, int quantity)
    {
        // The coin price wins if the product has one, then the crystal price, then 0. It is sent
        // as it stands, not multiplied by the quantity, and the flag beside it tells which
        // currency it is in.
        const std::uint32_t price = product.CoinPrice.value_or(product.CrystalPrice.value_or(0));
        return Answer<bool>([&](auto reply) {
                   Store.BuyProductById(product.Id, quantity, price, product.CoinPrice.has_value(), reply);
               })
            .value();
    }

    StoreProductDto ProductFor(bool coins)
    {
        const auto products =
            *Answer<const std::vector<StoreProductDto>&>([&](auto reply) { Store.GetByFilter({}, reply); });
        // The result of the search is dereferenced unchecked, so the store's tables must hold at
        // least one product of the wanted kind.
        return *std::ranges::find(products, coins, [](const auto& product) { return product.CoinPrice.has_value(); });
    }

    UserService& User = Get<UserService>();
    StoreService& Store = Get<StoreService>();
    AccountCreatureService& Creatures = Get<AccountCreatureService>();
};

TEST_F(Spending, APurchaseTakesCoinsAtOnceAndCrystalsWithTheNextRefresh)
{
    const Balances start = Local();
    EXPECT_TRUE(Buy(ProductFor(/*coins=*/true), 3));
    const Balances afterCoins = Local();
    EXPECT_LT(afterCoins[0], start[0]);
    EXPECT_EQ(afterCoins, OnServer());

    EXPECT_TRUE(Buy(ProductFor(/*coins=*/false), 1));
    // The crystal purchase has succeeded, yet the local balances still equal those from after the
    // coin purchase. They drop only once GetCurrentAsync has finished.
    EXPECT_EQ(Local(), afterCoins);
    Game.Finish(User.GetCurrentAsync());
    EXPECT_LT(Local()[2], start[2]);
    EXPECT_EQ(Sounds, (Lines{"item_purchase_success", "item_purchase_success"}));
}

TEST_F(Spending, ARefusedPurchaseChangesNothing)
{
    const StoreProductDto product = ProductFor(/*coins=*/true);
    const Balances start = Local();
    // 65537 and -65535 both become 1 when cut to 16 bits, so a quantity narrowed on the way would
    // pass as a purchase of one. 60000 fits 16 bits without a sign but not with one.
    for (const int quantity : {60000, 65537, -65535})
        EXPECT_FALSE(Buy(product, quantity)) << quantity;
    // The cut comes last because the three refusals before it need an answer. Together they make
    // the four sounds and four log lines expected below.
    Game.Backend().Proxy().Cut();
    EXPECT_FALSE(Buy(product, 1));

    EXPECT_EQ(Local(), start);
    EXPECT_EQ(OnServer(), start);
    EXPECT_EQ(Sounds, Lines(4, "item_purchase_error"));
    EXPECT_EQ(Game.Logged.Count("StoreService: BuyProductById:: <color=red>"), 4);
}

TEST_F(Spending, EveryKindOfReshuffleAndTheDailyRewardLeaveTheBalancesAsTheServerHasThem)
{
    const auto prices = *Answer<const std::vector<CreatureReshufflePriceDto>&>(
        [&](auto reply) { Get<StaticDataService>().GetReshufflePrices(reply); });
    for (const CreatureReshufflePriceDto& price : prices)
    {
        // The first element names std::pair so that the list's type can be deduced from it; the
        // braces of the second are then converted to that type.
        for (const auto& [currency, amount] :
             {std::pair(CurrencyType::Coin, price.CoinAmount), {CurrencyType::Crystal, price.CrystalAmount}})
        {
            if (!amount)
                continue;
            // Read again in each round, since the round before may have exchanged the ability
            // whose id is sent below.
            const AccountCreatureDto creature = Game.Account().Creatures().front();
            const auto offered = *Answer<const std::vector<AbilityDto>&>(
                [&](auto reply) { Creatures.RequestReshuffle(creature.CreatureId, price.Type, currency, reply); });
            // Taken after the offer has been requested, so the difference checked below comes from
            // ApplyReshuffle alone.
            const Balances before = Local();

            EXPECT_EQ(Answer<bool>([&](auto reply) {
                          Creatures.ApplyReshuffle(creature.CreatureId, amount,
                                                   creature.CreatureRef->Abilities.at(1).Id, offered.at(0).Id,
                                                   price.Type, currency, reply);
                      }),
                      true);
            EXPECT_NE(Local(), before);
            EXPECT_EQ(Local(), OnServer());
        }
    }

    const Balances before = Local();
    EXPECT_TRUE(Answer<const AccountDto&>([&](auto reply) { Get<AccountService>().ClaimDailyReward(reply); }));
    EXPECT_GT(Local()[2], before[2]);
    EXPECT_EQ(Local(), OnServer());
}

TEST_F(Spending, AnAnswerForSomeoneWhoHasGoneIsDroppedButStillCounts)
{
    const StoreProductDto product = ProductFor(/*coins=*/true);
    const Balances start = Local();
    {
        // The source goes out of scope right after the call, and the callback fails the test if it
        // ever runs. The wait below then shows that the deduction arrives without it.
        const CancellationSource screen;
        Store.BuyProductById(product.Id, 1, *product.CoinPrice, true, {screen.Token(), [](bool) { FAIL(); }});
    }
    Game.Await("the deduction", [&] { return Local() != start; });
}

TEST_F(Spending, EachKindOfBadAnswerIsLoggedUnderItsTagAndReportedAsAFailure)
{
    // Each case gives a status, a body and the log text expected for GetAll. A 200 with an empty
    // body is a failure too, and for the 400 the expected text comes from the pair in Details, not
    // from Message.
    const std::tuple<int, std::string, std::string> cases[] = {
        {500, "", "GetAll: InternalError:: <color=red>status code: 500<"},
        {200, "", "GetAll: InternalError:: <color=red>status code: 200<"},
        {400, R"({"Message": "No", "Details": {"who": "you"}})", "GetAll: Error:: <color=red>who - you<"},
        {502, "<html>", "GetAll: Task Fault/Cancel:"},
    };
    for (const auto& [status, body, line] : cases)
    {
        // It gives the same answer to every request and lives for one round only, so the client is
        // set up anew with its origin each time.
        const Net::HttpServer backend(
            {.OnRequest = [&](const auto&) { return Net::HttpResponse{.Status = status, .Body = body}; }});
        Sdk::GameClient::Setup({.ServerHost = backend.Origin()});
        // Without this the counts of exactly 1 would include lines from earlier rounds.
        Game.Logged.Clear();

        EXPECT_FALSE(Answer<const std::vector<AccountCreatureDto>&>([&](auto reply) { Creatures.GetAll(reply); }));
        EXPECT_FALSE(Answer<const AccountDto&>([&](auto reply) { Get<AccountService>().ClaimDailyReward(reply); }));
        EXPECT_EQ(Game.Logged.Count("AccountCreatureService: " + line), 1) << line;
        EXPECT_EQ(Game.Logged.Count("AccountService: ClaimDailyReward:: <color=red>"), 1) << line;
    }
}

} // namespace
} // namespace Brackenvow::Testing
