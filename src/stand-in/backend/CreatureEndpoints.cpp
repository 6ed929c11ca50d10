/*
 * Serves a signed-in account's creatures: the list, a single one, healing, levelling up and
 * reshuffling, plus the portraits, which need no sign-in. `AddCreatureEndpoints` binds the
 * handlers to one shared `CreatureEndpoints`. A request that may alter a creature goes through
 * `Change`, which does the work inside `AccountStore::Update`, and `Describe` turns an owned
 * creature into what the game reads. A Refusal thrown on the way is left for the router to answer.
 */
#include "stand-in/backend/AccountDescriptions.h"
#include "stand-in/backend/CreatureCare.h"
#include "stand-in/backend/Endpoints.h"
#include "stand-in/backend/Portraits.h"

namespace Brackenvow::StandIn
{

namespace
{

/// The creature of each request is the one that its path names.
class CreatureEndpoints
{
public:
    CreatureEndpoints(Realm& realm, const std::filesystem::path& portraitsFolder, FreshStartHandler onFreshStart)
        : _realm(realm), _portraits(realm.Content, portraitsFolder), _onFreshStart(std::move(onFreshStart))
    {}

    std::vector<AccountCreatureDto> GetAll(const Call& call) const
    {
        // Told before the account is loaded, so that the list shows whatever the handler left
        // behind.
        _onFreshStart(call.AccountId);
        const bool isTutorial = call.QueryFlag("isTutorialMode", false);
        std::vector<AccountCreatureDto> creatures;
        for (const OwnedCreature& creature : _realm.Accounts.Load(call.AccountId).Creatures)
        {
            // Tutorial creatures and kept ones are never mixed in one list: the flag picks which
            // of the two kinds is sent.
            if (creature.IsTutorial == isTutorial)
                creatures.push_back(Describe(call, creature));
        }
        return creatures;
    }

    AccountCreatureDto GetById(const Call& call) const
    {
        return Describe(call, _realm.Accounts.Load(call.AccountId).Creature(call.PathValue));
    }

    AccountCreatureDto UseHeal(const Call& call) const
    {
        const auto request = call.Body<AccountCreatureUseHealDto>();
        AccountCreatureDto healed;
        // `healed` is filled inside the update, after `Heal`, so it holds the new health. If
        // `Heal` throws, the exception leaves this method and the empty record is not sent.
        Change(call, [&](Account& account, OwnedCreature& creature) {
            Heal(_realm.Content, account, creature, request.EquipmentItemId);
            healed = Describe(call, creature);
        });
        return healed;
    }

    CreatureDto UseLevelUp(const Call& call) const
    {
        CreatureDto grown;
        Change(call, [&](Account& account, OwnedCreature& creature) {
            LevelUp(_realm, account, creature);
            // The game gets the bare definition here, without the account's wrapper and its
            // current health. `Describe` sets `CreatureRef` on its one path, so there is a value
            // to take.
            grown = *Describe(call, creature).CreatureRef;
        });
        return grown;
    }

    std::vector<AbilityDto> RequestReshuffle(const Call& call) const
    {
        std::vector<AbilityDto> offer;
        // Goes through `Change` although it is a GET, because `OfferReshuffle` takes the creature
        // as one it may alter.
        Change(call,
               [&](Account&, OwnedCreature& creature) { offer = OfferReshuffle(_realm, creature, TermsOf(call)); });
        return offer;
    }

    StoreBuyResultDto BuyReshuffle(const Call& call) const
    {
        std::optional<std::string> problem;
        // An account that cannot pay is reported through `problem`, not by throwing, so the update
        // ends normally and the answer can still describe the buyer.
        const Account buyer = Change(call, [&](Account& account, OwnedCreature& creature) {
            problem = ApplyReshuffle(_realm, account, creature, TermsOf(call), call.Query("oldAbilityId"),
                                     call.Query("newAbilityId"));
        });
        return DescribePurchase(_realm, buyer, problem);
    }

    Net::HttpResponse GetPortrait(const Call& call) const { return _portraits.Serve(call.PathValue); }

private:
    // Both the offer and the purchase read their terms from the same two query values, so the
    // client sends them with each request.
    static ReshuffleTerms TermsOf(const Call& call)
    {
        return {call.QueryEnum<CreatureReshuffleType>("reshuffleType"), call.QueryEnum<CurrencyType>("currencyType")};
    }

    // The creature is looked up inside the update, so the reference belongs to the account being
    // changed. It must not be kept after `change` returns.
    Account Change(const Call& call, const std::function<void(Account&, OwnedCreature&)>& change) const
    {
        return _realm.Accounts.Update(call.AccountId,
                                      [&](Account& account) { change(account, account.Creature(call.PathValue)); });
    }

    // The picture is found by `RowId`, the row it came from, while the game knows the creature by
    // its own `Id`. The parts are copied, so the record does not point into the account.
    AccountCreatureDto Describe(const Call& call, const OwnedCreature& creature) const
    {
        const std::string name = EnumName(creature.Type);
        // Never marked as `ForTutorialMode`: the menu would dress it at random, unlike its portrait and the battle.
        CreatureDto definition{
            .Id = creature.Id,
            .Name = name,
            .NameTranslations = {{"en", name}, {"es", name}},
            .ImageUrl = _portraits.UrlOf(creature.RowId, call.Origin()),
            .ModelRefId = static_cast<int>(creature.Type),
            .Type = creature.Type,
            .Rarity = creature.Rarity,
            .Level = creature.Level,
            .HealthMax = creature.HealthMax,
            .Abilities = _realm.Content.AbilitiesOf(creature),
            .NftMetadata = NftMetadataDto{.Name = name, .Attributes = std::make_shared<PartMap>(creature.Parts)}};
        return {.CreatureId = creature.Id,
                .AccountId = call.AccountId,
                .CreatureRef = std::move(definition),
                .HealthCurrent = creature.Health};
    }

    // The handlers are const, yet they can change accounts, since const does not reach through a
    // reference.
    Realm& _realm;
    const Portraits _portraits;
    const FreshStartHandler _onFreshStart;
};

} // namespace

void AddCreatureEndpoints(Router& router, Realm& realm, const std::filesystem::path& portraitsFolder,
                          FreshStartHandler onFreshStart)
{
    // Each bound handler holds a copy of this pointer, so the endpoints live as long as a route
    // that uses them.
    const auto endpoints = std::make_shared<const CreatureEndpoints>(realm, portraitsFolder, std::move(onFreshStart));
    // The asterisk's piece becomes `PathValue`: in "/api/app/accountcreatures/c7/use-heal" it is
    // "c7", which `Change` then looks up.
    const auto add = [&](const char* method, const std::string& path, auto handler) {
        router.Add(method, "/api/app/accountcreatures" + path, Access::SignedIn, std::bind_front(handler, endpoints));
    };
    add("GET", "", &CreatureEndpoints::GetAll);
    add("GET", "/*", &CreatureEndpoints::GetById);
    add("GET", "/*/request-reshuffle", &CreatureEndpoints::RequestReshuffle);
    add("POST", "/*/apply-reshuffle", &CreatureEndpoints::BuyReshuffle);
    add("POST", "/*/use-heal", &CreatureEndpoints::UseHeal);
    add("POST", "/*/level-up", &CreatureEndpoints::UseLevelUp);
    // An open route leaves `AccountId` unset, so `GetPortrait` must not rely on it.
    router.Add("GET", Portraits::Route, Access::Open, std::bind_front(&CreatureEndpoints::GetPortrait, endpoints));
}

} // namespace Brackenvow::StandIn
