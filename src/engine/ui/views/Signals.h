#pragma once

#include "base/Event.h"
#include "engine/scene/System.h"
#include "engine/ui/Identifier.h"

#include <map>
#include <optional>

namespace Brackenvow::UI
{

struct Signal
{
    std::optional<int> Value;
};

/// The signal streams by which screens and states tell each other what happened, and the back button. Owned by the
/// world; main thread.
class Signals final : public System
{
public:
    /// The stream of that identifier, which is made on first use and lives as long as the world.
    Event<const Signal&>& Stream(const Identifier& id) { return _streams[id]; }

    /// Calls the stream's receivers now.
    void Send(const Identifier& id, std::optional<int> value = std::nullopt) { Stream(id).Raise({value}); }

    /// For a receiver that has no use for the value.
    Subscription Listen(const Identifier& id, std::function<void()> receiver);

    /// The back-button stream.
    Event<> OnBack;
    bool IsBackButtonEnabled = true;

    /// Does what the device's back button does.
    void PressBack();

    /// Keeps the back button for `handler` alone, until the subscription ends or a later one takes over: for popups
    /// and open lists.
    Subscription InterceptBack(std::function<void()> handler);

private:
    void DropEndedInterceptors();

    std::map<Identifier, Event<const Signal&>> _streams;
    std::vector<std::unique_ptr<Event<>>> _interceptors;
};

} // namespace Brackenvow::UI
