#pragma once

// Every record. A header should include only the family that it needs.

#include "shared-data/records/AbilityRecords.h"
#include "shared-data/records/AccountRecords.h"
#include "shared-data/records/CreatureRecords.h"
#include "shared-data/records/DailyRecords.h"
#include "shared-data/records/EconomyRecords.h"
#include "shared-data/records/GameRecords.h"
#include "shared-data/records/ImageEditDto.h"
#include "shared-data/records/RoomMessageRecords.h"
#include "shared-data/records/RoomSnapshotRecords.h"
#include "shared-data/records/RoomStateRecords.h"
#include "shared-data/records/ServerRecords.h"
#include "shared-data/records/StoreRecords.h"
#include "shared-data/records/UserRecords.h"
