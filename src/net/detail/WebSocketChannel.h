#pragma once

// Private to src/net: it pulls in Asio and Beast.

#include "base/Log.h"
#include "net/WebSocket.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <atomic>
#include <deque>

namespace Brackenvow::Net::Detail
{

namespace asio = boost::asio;
namespace beast = boost::beast;

/// Every completion goes through this one type, so that Beast's operations are compiled once each.
using IoHandler = std::function<void(beast::error_code, std::size_t)>;

/// What is queued for one connection and not yet written, in bytes: its channel's queue and the messages posted to it.
/// Any thread may touch it.
using UnsentCounter = std::shared_ptr<std::atomic<std::size_t>>;

/// Told, on the channel's thread, what the channel holds of its own: the room for what it has read of a message so far,
/// and the messages that it has yet to send; and what its handlers say of their input. False if the connection has been
/// cut for it, which the channel then does at once.
using ActivityReport =
    std::function<bool(std::size_t receivedBytes, std::size_t unsentBytes, const WebSocketActivity&)>;

/// Asked, on the channel's thread, for room to read `moreBytes` more of a message than the channel holds now. True if
/// it may read on at once; otherwise it reads nothing more until `granted` is called, unless it is cut first.
using RoomRequest = std::function<bool(std::size_t moreBytes, std::function<void()> granted)>;

/// What the buffer of messages may keep of its room once a message has been handed on.
constexpr std::size_t KeptMessageBytes = 16 << 10;
/// Read at a time, so that what a message holds is known before it is whole.
constexpr std::size_t ReadPieceBytes = 16 << 10;

/// The face that a channel shows to other threads. It keeps the context alive, but not the channel.
class WebSocketProxy final : public WebSocket
{
public:
    WebSocketProxy(std::shared_ptr<asio::io_context> io, std::weak_ptr<WebSocket> channel, UnsentCounter unsent,
                   std::size_t maxUnsentBytes)
        : _io(std::move(io)), _channel(std::move(channel)), _unsent(std::move(unsent)), _maxUnsentBytes(maxUnsentBytes)
    {}

    void Send(std::string text) override
    {
        // Past the limit the channel is being cut already, and holding more for it would only pin memory.
        const std::size_t size = text.size();
        if (_unsent->fetch_add(size) > _maxUnsentBytes)
        {
            _unsent->fetch_sub(size);
            return;
        }
        Post([message = std::move(text)](WebSocket& channel) mutable { channel.Send(std::move(message)); },
             [unsent = _unsent, size] { unsent->fetch_sub(size); });
    }

    void Close() override { Post(&WebSocket::Close); }
    void Abort() override { Post(&WebSocket::Abort); }
    /// Aborts at once, so that the channel reads nothing more. Only on the thread that runs its context.
    void AbortHere()
    {
        if (const auto channel = _channel.lock())
            channel->Abort();
    }

private:
    void Post(std::function<void(WebSocket&)> action, std::function<void()> orElse = [] {})
    {
        if (_channel.expired())
            return orElse();
        // On the context's own thread it is done at once: a message posted would wait behind all the work queued
        // before it, and held there, a burst of large ones would pile up.
        if (_io->get_executor().running_in_this_thread())
        {
            if (const auto channel = _channel.lock())
                return action(*channel);
            return orElse();
        }
        asio::post(*_io, [weak = _channel, call = std::move(action), orElse = std::move(orElse)] {
            if (const auto channel = weak.lock())
                call(*channel);
            else
                orElse();
        });
    }

    const std::shared_ptr<asio::io_context> _io;
    const std::weak_ptr<WebSocket> _channel;
    const UnsentCounter _unsent;
    const std::size_t _maxUnsentBytes;
};

/// An open connection, client's or server's. Its pending operations own it, and only the one thread that runs its
/// context may touch it.
template <class Transport>
class WebSocketChannel final : public WebSocket, public std::enable_shared_from_this<WebSocketChannel<Transport>>
{
public:
    using Stream = beast::websocket::stream<Transport, /*deflateSupported=*/false>;

    /// Takes over a stream whose opening handshake is done.
    static std::shared_ptr<WebSocketProxy> Open(const std::shared_ptr<asio::io_context>& io, Stream stream,
                                                const WebSocketLimits& limits, WebSocketHandlers handlers,
                                                ActivityReport report = {}, RoomRequest askRoom = {})
    {
        const auto channel = std::make_shared<WebSocketChannel>(std::move(stream), limits, std::move(handlers));
        channel->_report = std::move(report);
        channel->_askRoom = std::move(askRoom);
        const auto proxy = std::make_shared<WebSocketProxy>(io, channel, channel->_unsentBytes, limits.MaxUnsentBytes);
        asio::post(*io, [channel, proxy] {
            channel->Notify(channel->_handlers.OnOpen, proxy);
            channel->Read();
            channel->Beat();
        });
        return proxy;
    }

    WebSocketChannel(Stream stream, const WebSocketLimits& limits, WebSocketHandlers handlers)
        : _stream(std::move(stream)), _limits(limits), _handlers(std::move(handlers))
    {
        _stream.text(true);
        // A record goes out as one frame: cut into small ones, each piece waits its turn behind every other
        // connection, and a burst of large records piles up unsent.
        _stream.auto_fragment(false);
        _stream.read_message_max(limits.MaxMessageBytes);
        _stream.set_option(
            beast::websocket::stream_base::timeout{.handshake_timeout = beast::websocket::stream_base::none(),
                                                   .idle_timeout = limits.IdleTimeout,
                                                   .keep_alive_pings = true});
    }

    /// Only through the proxy, which has counted the message already.
    void Send(std::string text) override
    {
        if (_isClosing)
            return Forget(text);
        if (*_unsentBytes > _limits.MaxUnsentBytes)
        {
            Forget(text);
            return GiveUp("The peer does not read what it is sent.");
        }

        _unsent.push_back(std::move(text));
        if (_unsent.size() == 1)
            Write();
        Report();
    }

    void Close() override
    {
        if (std::exchange(_isClosing, true))
            return;

        _timer.expires_after(_limits.CloseTimeout);
        _timer.async_wait([self = this->shared_from_this()](beast::error_code error) {
            if (!error)
                self->Cut("The peer did not answer the close.");
        });
        if (_unsent.empty())
            SendClose();
    }

    void Abort() override { Cut("The connection was aborted."); }

private:
    template <class Handler, class... Args>
    void Notify(const Handler& handler, Args&&... args)
    {
        if (handler && !Log::Guard([&] { handler(std::forward<Args>(args)...); }))
            Cut("A handler of the connection failed.");
    }

    /// One read is pending for as long as the connection lasts, or a watch while it waits for room, so every ending
    /// comes through here.
    void Read()
    {
        _stream.async_read_some(_received, ReadPieceBytes,
                                IoHandler([self = this->shared_from_this()](beast::error_code error, std::size_t) {
                                    if (error)
                                        return self->Finish(error);
                                    if (!self->_stream.is_message_done())
                                        return self->ReadOn();

                                    std::string message = beast::buffers_to_string(self->_received.data());
                                    self->_received.clear();
                                    if (self->_received.capacity() > KeptMessageBytes)
                                        self->_received.shrink_to_fit();
                                    if (!self->_isClosing)
                                        self->Notify(self->_handlers.OnMessage, std::move(message));
                                    self->WorkOff();
                                }));
    }

    /// Grows the buffer for the next piece here, as the read would, so that its room is told before it is filled, and
    /// asked for first: a message that may not grow waits, unread, rather than be read and thrown away.
    void ReadOn()
    {
        Report();
        // The room that the read would take, and would double the buffer for if it were not there.
        const std::size_t next = std::min(ReadPieceBytes, _stream.read_size_hint(_received));
        if (_isClosing || _received.capacity() - _received.size() >= next)
            return Read();
        if (!_askRoom)
        {
            // At least twice the room it has, so that the read needs no more and reserving grows it no further.
            return Grow(std::max(2 * _received.capacity(), _received.size() + ReadPieceBytes));
        }
        // The rest of the frame at once, so that it asks once a frame, not once a piece of what it was let begin; what
        // a frame declares is bounded by the largest message. At least twice the room it has, for reserving doubles.
        const std::size_t room =
            std::max(2 * _received.capacity(), _received.size() + std::max(next, _stream.read_size_hint(1)));
        const auto granted = [weak = this->weak_from_this(), executor = _stream.get_executor(), room] {
            // Counted from now, though the buffer grows only when the post runs: a report between must not give the
            // room back for another to take.
            if (const auto self = weak.lock())
                self->_grantedRoom = room;
            asio::post(executor, [weak, room] {
                // One that is closing waits on, so that its ending still comes through `Watch`.
                if (const auto self = weak.lock(); self && self->_isWaiting && !self->_isClosing)
                {
                    self->_isWaiting = false;
                    self->Grow(room);
                }
            });
        };
        if (_askRoom(room - _received.capacity(), granted))
            return Grow(room);
        _isWaiting = true;
        Watch();
    }

    void Grow(std::size_t room)
    {
        _received.reserve(room);
        _grantedRoom = 0;
        Report();
        Read();
    }

    /// While no read is pending, this sees the connection fail or be cut, so that it still ends through `Finish`. A
    /// peer that closes in order is seen when its room is granted, or is cut at the deadline for it.
    void Watch()
    {
        if (std::exchange(_isWatching, true))
            return;
        beast::get_lowest_layer(_stream).async_wait(asio::socket_base::wait_error,
                                                    [self = this->shared_from_this()](beast::error_code error) {
                                                        self->_isWatching = false;
                                                        if (std::exchange(self->_isWaiting, false))
                                                            self->Finish(error ? error : asio::error::connection_reset);
                                                    });
    }

    void Report()
    {
        if (!_report || _isClosing)
            return;
        WebSocketActivity activity;
        if (_handlers.Activity && !Log::Guard([&] { activity = _handlers.Activity(); }))
            return Cut("A handler of the connection failed.");
        if (!_report(std::max(_received.capacity(), _grantedRoom), *_unsentBytes, activity))
            Cut("The connection was aborted.");
    }

    /// Reads again once the handlers have done what the last message brought, a share at a time.
    void WorkOff()
    {
        bool isBehind = false;
        if (!_isClosing && _handlers.OnBacklog && !Log::Guard([&] { isBehind = _handlers.OnBacklog(); }))
            Cut("A handler of the connection failed.");
        Report();
        if (isBehind && !_isClosing)
            asio::post(_stream.get_executor(), [self = this->shared_from_this()] { self->WorkOff(); });
        else
            Read();
    }

    void Write()
    {
        _stream.async_write(asio::buffer(_unsent.front()),
                            IoHandler([self = this->shared_from_this()](beast::error_code error, std::size_t) {
                                // The read still delivers what the peer sent last, and then meets the same failure.
                                if (error)
                                    return;

                                self->Forget(self->_unsent.front());
                                self->_unsent.pop_front();
                                self->Report();
                                if (!self->_unsent.empty())
                                    self->Write();
                                else if (self->_isClosing)
                                    self->SendClose();
                            }));
    }

    void SendClose()
    {
        _stream.async_close(_closeCode, [self = this->shared_from_this()](beast::error_code) {});
    }

    void Forget(const std::string& message) { _unsentBytes->fetch_sub(message.size()); }

    /// Frees the queue but for the message being written, and closes: the peer hears why, if it ever reads again.
    void GiveUp(std::string error)
    {
        if (!_error)
            _error = std::move(error);
        while (_unsent.size() > 1)
        {
            Forget(_unsent.back());
            _unsent.pop_back();
        }
        _closeCode = beast::websocket::close_code::policy_error;
        // Told now, for once it is closing it reports no more.
        Report();
        Close();
    }

    void Beat()
    {
        if (!_handlers.OnHeartbeat || _isClosing)
            return;

        _timer.expires_after(_handlers.HeartbeatInterval);
        _timer.async_wait([self = this->shared_from_this()](beast::error_code error) {
            if (error || self->_isClosing)
                return;
            self->Notify(self->_handlers.OnHeartbeat);
            self->Report();
            self->Beat();
        });
    }

    /// Frees at once what it has yet to send, but for the message being written, which the write still reads.
    void Cut(std::optional<std::string> error)
    {
        _isClosing = true;
        while (_unsent.size() > 1)
        {
            Forget(_unsent.back());
            _unsent.pop_back();
        }
        if (!_error)
            _error = std::move(error);
        beast::error_code ignored;
        beast::get_lowest_layer(_stream).close(ignored);
    }

    void Finish(beast::error_code error)
    {
        const bool isOrderly = _isClosing || error == beast::websocket::error::closed;
        Cut(isOrderly ? std::nullopt : std::optional(error.message()));

        // Neither timer may keep the context running.
        _timer.cancel();
        _stream.set_option(
            beast::websocket::stream_base::timeout{.handshake_timeout = beast::websocket::stream_base::none(),
                                                   .idle_timeout = beast::websocket::stream_base::none()});

        Notify(std::exchange(_handlers, {}).OnClosed, _error);
    }

    Stream _stream;
    const WebSocketLimits _limits;
    WebSocketHandlers _handlers;
    ActivityReport _report;
    RoomRequest _askRoom;
    /// The heartbeat, and later the limit on the close.
    asio::steady_timer _timer{_stream.get_executor()};
    beast::flat_buffer _received;
    std::deque<std::string> _unsent;
    const UnsentCounter _unsentBytes = std::make_shared<std::atomic<std::size_t>>(0);
    beast::websocket::close_code _closeCode = beast::websocket::close_code::normal;
    bool _isClosing = false;
    /// For room to read on, with no read pending.
    bool _isWaiting = false;
    bool _isWatching = false;
    /// Room granted for a buffer that has yet to grow to it.
    std::size_t _grantedRoom = 0;
    std::optional<std::string> _error;
};

} // namespace Brackenvow::Net::Detail
