#pragma once

#include "bake/creatures/Creature.h"
#include "bake/pipeline/Job.h"

namespace Brackenvow::Bake
{

/// Gathers what the game must know of all types: the part-to-bone table, and the sizes the models were made for.
class CreatureTables
{
public:
    /// The rigging must outlive the tables.
    explicit CreatureTables(const RiggingSource& rigging) : _rigging(rigging) {}

    void Add(const Creature& creature);
    Outputs Write() const;

private:
    void AddMetrics(const Creature& creature);

    const RiggingSource& _rigging;
    JsonValue _bones = JsonValue::Object();
    JsonValue _rigNames = JsonValue::Object();
    JsonValue _anchors = JsonValue::Object();
    JsonValue _controllers = JsonValue::Object();
    JsonValue _metrics = JsonValue::Object();
};

} // namespace Brackenvow::Bake
