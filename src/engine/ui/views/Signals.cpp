/*
 * Sends a back press to the latest interceptor that still has a subscriber, or to `OnBack` when
 * there is none, and adapts receivers without a parameter to the signal streams.
 */
#include "engine/ui/views/Signals.h"

namespace Brackenvow::UI
{

Subscription Signals::Listen(const Identifier& id, std::function<void()> receiver)
{
    return Stream(id).Subscribe([receive = std::move(receiver)](const Signal&) { receive(); });
}

void Signals::PressBack()
{
    if (!IsBackButtonEnabled)
        return;
    DropEndedInterceptors();
    (_interceptors.empty() ? OnBack : *_interceptors.back()).Raise();
}

Subscription Signals::InterceptBack(std::function<void()> handler)
{
    DropEndedInterceptors();
    return _interceptors.emplace_back(std::make_unique<Event<>>())->Subscribe(std::move(handler));
}

// Ended interceptors stay listed until the next press or interception, so both call this before
// they touch the list.
void Signals::DropEndedInterceptors()
{
    std::erase_if(_interceptors, [](const auto& interceptor) { return !interceptor->HasSubscribers(); });
}

} // namespace Brackenvow::UI
