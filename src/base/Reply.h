#pragma once

#include "base/Cancellation.h"

#include <string>

namespace Brackenvow
{

/// Where a late answer goes. It is tied to the life of whoever asked, and dropped once they have gone:
///
///     store.GetByFilter({}, {Lifetime(), [this](const auto& products) { Show(products); }, [this] { ShowFailure();
///     }});
///
/// The default one goes nowhere. Main thread only.
template <class... Args>
class Reply
{
public:
    Reply() = default;

    Reply(CancellationToken asker, std::function<void(Args...)> onAnswer)
        : _asker(std::move(asker)), _onAnswer(std::move(onAnswer))
    {}

    /// `onFailure` hears that no answer is coming. It takes the reason, or nothing.
    template <class OnFailure>
    Reply(CancellationToken asker, std::function<void(Args...)> onAnswer, OnFailure onFailure)
        : Reply(std::move(asker), std::move(onAnswer))
    {
        if constexpr (std::is_invocable_v<OnFailure&, const std::string&>)
            _onFailure = std::move(onFailure);
        else
            _onFailure = [call = std::move(onFailure)](const std::string&) { call(); };
    }

    void operator()(Args... args) const
    {
        if (_onAnswer && !_asker.IsCancellationRequested())
            _onAnswer(std::move(args)...);
    }

    void Fail(const std::string& reason) const
    {
        if (_onFailure && !_asker.IsCancellationRequested())
            _onFailure(reason);
    }

private:
    CancellationToken _asker;
    std::function<void(Args...)> _onAnswer;
    std::function<void(const std::string&)> _onFailure;
};

} // namespace Brackenvow
