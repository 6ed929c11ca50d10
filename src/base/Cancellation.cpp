/*
 * Carries a cancellation from a source to its tokens and their callbacks, across threads. Source
 * and tokens share one state, which holds a flag and the list of callbacks still to run.
 * Cancelling sets the flag and takes the list under a lock, then runs the callbacks outside it.
 * Ending a subscription waits for a callback that is running on another thread.
 */
#include "base/Cancellation.h"

#include "base/Log.h"

#include <atomic>
#include <mutex>

namespace Brackenvow
{

class Detail::CancellationState : public std::enable_shared_from_this<CancellationState>
{
public:
    bool IsCancelled() const { return _isCancelled; }

    Subscription Add(std::function<void()> callback)
    {
        const auto entry = std::make_shared<Entry>(std::move(callback), weak_from_this());
        {
            // Cancel sets the flag under the same lock, so a callback is either in the list it
            // takes or sees the flag and runs here, never both or neither.
            const std::lock_guard lock(_mutex);
            if (!_isCancelled)
            {
                _entries.push_back(entry);
                return Subscription(entry);
            }
        }
        entry->Run();
        return {};
    }

    // A second call finds the list empty and returns, even if the first is still running callbacks
    // on another thread.
    void Cancel()
    {
        std::vector<std::shared_ptr<Entry>> entries;
        {
            const std::lock_guard lock(_mutex);
            _isCancelled = true;
            entries.swap(_entries);
        }
        // Run without the mutex, which is not recursive, because a callback may subscribe or
        // unsubscribe on this same state.
        for (const auto& entry : entries)
            entry->Run();
    }

private:
    class Entry final : public Subscriber
    {
    public:
        Entry(std::function<void()> callback, std::weak_ptr<CancellationState> owner)
            : _callback(std::move(callback)), _owner(std::move(owner))
        {}

        void Run()
        {
            // Held for the whole callback, which is what makes Unsubscribe wait for it.
            const std::lock_guard lock(_running);
            if (_isActive)
                Log::Guard(_callback);
        }

        void Unsubscribe() override
        {
            {
                const std::lock_guard lock(_running);
                _isActive = false;
            }
            // Nothing may take `_running` while it holds the state's mutex, as a callback that
            // unsubscribes locks them in the opposite order.
            if (const auto owner = _owner.lock())
            {
                const std::lock_guard lock(owner->_mutex);
                std::erase_if(owner->_entries, [this](const auto& entry) { return entry.get() == this; });
            }
        }

    private:
        std::function<void()> _callback;
        // Weak, since the state owns its entries and a strong pointer back would keep both alive.
        std::weak_ptr<CancellationState> _owner;
        std::recursive_mutex _running; // A callback may end its own subscription.
        bool _isActive = true;
    };

    std::mutex _mutex;
    std::atomic<bool> _isCancelled = false;
    std::vector<std::shared_ptr<Entry>> _entries;
};

bool CancellationToken::IsCancellationRequested() const
{
    return _state && _state->IsCancelled();
}

void CancellationToken::ThrowIfCancellationRequested() const
{
    if (IsCancellationRequested())
        throw OperationCanceled();
}

Subscription CancellationToken::OnCancel(std::function<void()> callback) const
{
    return _state ? _state->Add(std::move(callback)) : Subscription();
}

CancellationSource::CancellationSource() : _state(std::make_shared<Detail::CancellationState>()) {}

CancellationSource& CancellationSource::operator=(CancellationSource&& other) noexcept
{
    if (this != &other)
    {
        // Takes over the old state and cancels it at the end of this block, when the new one is
        // already in place for callbacks to see.
        const CancellationSource replaced = std::move(*this);
        _state = std::move(other._state);
        _links = std::move(other._links);
    }
    return *this;
}

CancellationSource::~CancellationSource()
{
    Cancel();
}

CancellationSource CancellationSource::Linked(std::initializer_list<CancellationToken> tokens)
{
    CancellationSource source;
    // The callbacks capture the state, not the source, which may move. A token that is already
    // cancelled cancels the new source at once.
    for (const CancellationToken& token : tokens)
        source._links += token.OnCancel([state = source._state] { state->Cancel(); });
    return source;
}

void CancellationSource::Cancel()
{
    // A copy, since a callback may destroy this source.
    if (const auto state = _state)
        state->Cancel();
}

} // namespace Brackenvow
