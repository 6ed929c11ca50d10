#pragma once

#include "base/BackgroundThread.h"
#include "base/Clock.h"
#include "net/WebSocketClient.h"
#include "net/hub/HubOptions.h"
#include "net/hub/HubProtocol.h"
#include "net/hub/RecordSplitter.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace Brackenvow::Net
{

/// One unbroken link to a hub, from the negotiation until it is lost or destroyed. A `HubConnection` owns it and
/// replaces it when it reconnects. One thread receives; any may send. Pings go out and the server's silence is timed
/// however long the receiving thread is busy.
class HubLink
{
public:
    /// Holds the calling thread until the handshake is done, or throws.
    HubLink(const HubOptions& options, Clock& clock, const CancellationToken& token);

    void Send(const HubMessage& message);

    /// Waits for the next message; malformed ones are logged and skipped. Throws `NetworkError` once the link is lost
    /// and all that came before has been received, or the hub sends nothing but garbage; or `OperationCanceled`.
    HubMessage Receive(const CancellationToken& token);

private:
    static constexpr std::size_t MaxUnreadBytes = 32 << 20;
    /// What a record costs in the backlog besides its text, so that a flood of tiny ones is bounded too.
    static constexpr std::size_t RecordOverhead = 64;
    /// Room for the largest payload in Base64. A parsed record takes many times the memory of its text.
    static constexpr std::size_t MaxRecordBytes = 6 << 20;
    static constexpr int MaxMalformedInARow = 100;

    void Open(const HubOptions& options, const CancellationToken& token);
    std::string NextRecord(const CancellationToken& token);
    void OnFrame(std::string_view frame);
    void Lose(std::string reason);
    void Watch(const CancellationToken& token);

    Clock& _clock;
    const HubTimeouts _timeouts;
    std::atomic<TimeSpan> _lastSent{_clock.Elapsed()};
    std::atomic<TimeSpan> _lastReceived{_clock.Elapsed()};
    RecordSplitter _splitter{MaxRecordBytes};

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::string> _unread;
    std::size_t _unreadBytes = 0;
    std::optional<std::string> _loss;

    // Last, since their threads use everything above.
    std::optional<WebSocketClient> _socket;
    std::optional<BackgroundThread> _watchdog;
};

} // namespace Brackenvow::Net
