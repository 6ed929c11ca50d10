/*
 * Builds battle creatures from default data: the constructor makes one local player for its own
 * room, and Create wraps a snapshot and a state in rules for that player and hands them to the
 * factory, so the creatures of one side share its player.
 */
#include "game/tools/StandAloneSide.h"

#include "game/battle/PlayerFactory.h"
#include "game/battle/creatures/CreatureFactory.h"

namespace Brackenvow
{

namespace
{
constexpr float Health = 100;
}

StandAloneSide::StandAloneSide()
{
    // _room and _teams are declared before _player, so they are constructed by now and are
    // destroyed after this object lets go of the player.
    const auto rules = std::make_shared<GamePlayDefaultPlayer>(_room, std::make_shared<RoomPlayerSnapshotDto>(),
                                                               std::make_shared<RoomPlayerStateDto>());
    _player = PlayerFactory().Create(_teams, rules, /*isLocalPlayer=*/true);
}

WorldCreature& StandAloneSide::Create(CreatureFactory& factory, GameObject& parent, CreatureType type, int modelRefId,
                                      PartMap parts)
{
    const RoomPlayerCreatureSnapshotDto snapshot{.ModelRefId = modelRefId,
                                                 .Type = type,
                                                 .HealthMax = Health,
                                                 .NftMetadataAttributes = std::make_shared<PartMap>(std::move(parts))};
    const RoomPlayerCreatureStateDto state{.HealthCurrent = Health, .ActionPoints = 1};
    const auto rules = std::make_shared<GamePlayDefaultCreature>(
        *_player->Core, std::make_shared<RoomPlayerCreatureSnapshotDto>(snapshot),
        std::make_shared<RoomPlayerCreatureStateDto>(state));
    return factory.Create(rules, *_player, parent);
}

} // namespace Brackenvow
