#pragma once

#include <boost/describe/enum.hpp>

// The enumerations shared with the server: 32-bit numbers from 0 in declaration order, so members are never reordered.
// A number that no member has is carried unchanged. "base/EnumNames.h" gives the names.

namespace Brackenvow
{

/// The immediate effect of one applicator of a phase.
BOOST_DEFINE_ENUM_CLASS(AbilityApplicatorType, Damage, Heal, CasterHealthBasedDamage, SelfHeal, Cure, AddActionPoint,
                        SelfDamage)

BOOST_DEFINE_ENUM_CLASS(AbilityDamageType, Physical, Fire, Poison, Heal)

/// Where an effect's icon is shown on a creature.
BOOST_DEFINE_ENUM_CLASS(AbilityEffectorPlacement, Healthbar, Shoulder)

/// A projectile's flight path.
BOOST_DEFINE_ENUM_CLASS(AbilityRangedTrajectoryType, Linear, Parabolic, FromAbove, None)

/// How the caster reaches its targets.
BOOST_DEFINE_ENUM_CLASS(AbilityRangeType, Melee, Ranged, Cast, None)

BOOST_DEFINE_ENUM_CLASS(AbilityTargetSelectorType, Self, AllEnemies, AllAllies, All, MultipleAllies, MultipleEnemies,
                        RandomEnemy, RandomAlly, RandomAll)

BOOST_DEFINE_ENUM_CLASS(BreedingOrderStatus, Unknown, Pending, Executed, Cancelled)

/// The kind of a lasting effect.
BOOST_DEFINE_ENUM_CLASS(CreatureAbilityEffectorDataType, ApplyDamageWhenAttacked, ApplyEffectorWhenAttacked,
                        AttackModifierEffector, ConfusionEffector, HealthEffector, ImmunityEffector, ResistanceEffector,
                        StunEffector, TauntedEffector, TauntEffector)

BOOST_DEFINE_ENUM_CLASS(CreatureReshuffleType, Regular, Premium)

BOOST_DEFINE_ENUM_CLASS(CreatureType, Unknown, Brimlet, Tidefang, Marrowick, Glimmerkin)

/// Coins are the hard currency, crystals the soft one.
BOOST_DEFINE_ENUM_CLASS(CurrencyType, Coin, Crystal)

/// The code of a node's error.
BOOST_DEFINE_ENUM_CLASS(ErrorType, SessionExpired, NodeNotFound, RoomNotCreated, RoomNotFound, RoomDeleted,
                        PlayerIncorrectAction, RoomOverflow, ServerOverflow, ServerError, PlayerCreatureNotFound,
                        PlayerCreatureHasNoActionPoints, PlayerCreatureAbilityNotFound, PlayerNotFound, PlayerNotInRoom,
                        PlayerAlreadyJoinedToRoom, PlayerKicked, PlayerIncorrectState)

BOOST_DEFINE_ENUM_CLASS(GameRoomState, WaitingPlayers, InGame, AfterGame, Deleted)

BOOST_DEFINE_ENUM_CLASS(GameRoomType, Pvp, PvpRank, Pve, PveDailyMission, Tutorial)

BOOST_DEFINE_ENUM_CLASS(NotificationType, CreateTradeListing, ModifyTradeListing, CreatureIsSold, CreatureIsBought,
                        TradeListingError, BreedingIsReady)

/// A player's state at a game node.
BOOST_DEFINE_ENUM_CLASS(PlayerState, InLobby, InRoom, InRoomAndReadyToStart, InGame)

BOOST_DEFINE_ENUM_CLASS(RarityType, Unknown, Common, Rare, Legendary)

BOOST_DEFINE_ENUM_CLASS(RoomStateActionType, UseAbility, RecieveReward)

/// What caused a room state message.
BOOST_DEFINE_ENUM_CLASS(RoomStateEventType, SyncState, UserJoined, UserLeft, UserAction, End, OnInactivyKick)

BOOST_DEFINE_ENUM_CLASS(SettingKey, AppVersion)

BOOST_DEFINE_ENUM_CLASS(StoreProductType, Medicine)

BOOST_DEFINE_ENUM_CLASS(SystemRole, Admin, Node, Client, Service)

} // namespace Brackenvow
