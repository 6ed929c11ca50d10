#pragma once

#include "net/server/HttpServer.h"
#include "net/server/HubEndpoint.h"
#include "support/Journal.h"

#include <atomic>
#include <map>

namespace Brackenvow::Testing
{

/// A web server with a hub at "/s/c" that answers as it is told, and writes down what it is sent.
class TestServer
{
public:
    using Responder = std::function<Net::HttpResponse(const Net::HttpRequest&)>;

    int Port() const { return _server.Port(); }
    std::string Origin() const { return _server.Origin(); }

    /// Any other path gets status 200 and no body.
    void Answer(const std::string& path, Responder responder)
    {
        const std::lock_guard lock(_mutex);
        _responders[path] = std::move(responder);
    }

    void Answer(const std::string& path, Net::HttpResponse response)
    {
        Answer(path, [response](const Net::HttpRequest&) { return response; });
    }

    /// The hub's latest client, once it has had `count` of them.
    std::shared_ptr<Net::HubPeer> Peer(std::size_t count = 1)
    {
        const bool hasCome = Eventually([&] {
            const std::lock_guard lock(_mutex);
            return _peers.size() >= count;
        });
        if (!hasCome)
            throw std::runtime_error("Nobody connected to the hub.");
        const std::lock_guard lock(_mutex);
        return _peers.back();
    }

    /// "METHOD target [authorization] content-type body", less what is missing.
    Journal Requests;
    /// Every frame that the hub receives after a handshake, as it came but for its record separator.
    Journal Frames;
    std::atomic<bool> AnswersHandshakes = true;
    /// Called with each client of the hub once its handshake is answered, on the server's thread.
    void OnEachPeer(std::function<void(Net::HubPeer&)> greet)
    {
        const std::lock_guard lock(_mutex);
        _greet = std::move(greet);
    }

private:
    void Record(const Net::HttpRequest& request)
    {
        std::string line = request.Method + ' ' + request.Url.substr(0, request.Url.find("?id="));
        if (const auto authorization = request.Headers.Find("Authorization"))
            line += " [" + *authorization + ']';
        if (const auto type = request.Headers.Find("Content-Type"))
            line += ' ' + *type + ' ' + request.Body;
        else if (const auto length = request.Headers.Find("Content-Length"))
            line += " length " + *length;
        Requests.Add(line);
    }

    Net::HttpResponse Respond(const Net::HttpRequest& request)
    {
        Record(request);
        const std::lock_guard lock(_mutex);
        const auto responder = _responders.find(request.Url.substr(0, request.Url.find('?')));
        return responder == _responders.end() ? Net::HttpResponse() : responder->second(request);
    }

    Net::UpgradeAnswer Upgrade(const Net::HttpRequest& request)
    {
        Record(request);
        if (!AnswersHandshakes)
            return Net::WebSocketHandlers();

        Net::WebSocketHandlers hub = Net::ServeHub({.OnConnected = [this](std::shared_ptr<Net::HubPeer> peer) {
            const std::lock_guard lock(_mutex);
            _peers.push_back(peer);
            if (_greet)
                _greet(*peer);
        }});
        hub.OnHeartbeat = nullptr; // Tests decide when the hub speaks.
        hub.OnMessage = [this, serve = hub.OnMessage, isFirst = true](const std::string& frame) mutable {
            if (!std::exchange(isFirst, false))
                Frames.Add(frame.substr(0, frame.size() - 1));
            serve(frame);
        };
        return hub;
    }

    std::mutex _mutex;
    std::map<std::string, Responder> _responders{
        {"/s/c/negotiate", [](const Net::HttpRequest&) { return Net::AnswerHubNegotiation(); }}};
    std::vector<std::shared_ptr<Net::HubPeer>> _peers;
    std::function<void(Net::HubPeer&)> _greet;
    /// A hostile node sends more at once than a real one ever lets wait.
    static Net::WebSocketLimits GenerousLimits()
    {
        Net::WebSocketLimits limits = Net::HttpServerOptions().WebSockets;
        limits.MaxUnsentBytes = 64 << 20;
        return limits;
    }

    Net::HttpServer _server{{.OnRequest = std::bind_front(&TestServer::Respond, this),
                             .OnUpgrade = std::bind_front(&TestServer::Upgrade, this),
                             .WebSockets = GenerousLimits()}};
};

} // namespace Brackenvow::Testing
