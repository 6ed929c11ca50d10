#pragma once

#include "base/Reply.h"
#include "engine/scene/GameObject.h"

namespace Brackenvow
{

/// Shows how a screen's request is getting on, and lets only the latest request answer. Each object is optional.
class LoadIndicator
{
public:
    struct Parts
    {
        Handle<GameObject> Loader;
        /// Shown in place of the loader when no answer is coming.
        Handle<GameObject> Failure;
    };

    explicit LoadIndicator(Parts parts) : _displays{std::move(parts)} {}

    /// For another page that waits for the same request.
    void AddDisplay(Parts parts) { _displays.push_back(std::move(parts)); }

    /// Shows the loader until the reply that it gives is answered or fails.
    template <class Answer>
    Reply<const Answer&> Begin(std::function<void(const Answer&)> onAnswer)
    {
        _request = {};
        Show(true, false);
        const auto answered = [this, onAnswer](const Answer& answer) {
            Show(false, false);
            onAnswer(answer);
        };
        return {_request.Token(), answered, [this] { Show(false, true); }};
    }

private:
    void Show(bool isLoading, bool hasFailed) const
    {
        for (const auto& [loader, failure] : _displays)
        {
            if (loader)
                loader->SetActive(isLoading);
            if (failure)
                failure->SetActive(hasFailed);
        }
    }

    std::vector<Parts> _displays;
    CancellationSource _request;
};

} // namespace Brackenvow
