#include "net/hub/HubProtocol.h"

#include "base/Json.h"
#include "net/NetworkError.h"

namespace Brackenvow::Net::HubProtocol
{

namespace
{

std::string Terminate(const JsonValue& record)
{
    return record.Dump() + RecordSeparator;
}

JsonValue ParseObject(std::string_view record)
{
    JsonValue json = JsonValue::Parse(record);
    if (!json.IsObject())
        throw NetworkError("A hub record must be a JSON object.");
    return json;
}

std::optional<std::string> OptionalText(const JsonValue& json)
{
    return FromJsonValue<std::optional<std::string>>(json);
}

HubArgument ReadArgument(const JsonValue& json)
{
    if (json.IsNull())
        return std::nullopt;
    HubArgument bytes = json.IsString() ? FromBase64(json.Text()) : std::nullopt;
    if (!bytes)
        throw NetworkError("A hub argument must be null or a Base64 string.");
    return bytes;
}

} // namespace

std::string Write(const HubMessage& message)
{
    JsonValue json = JsonValue::Object({{"type", static_cast<int>(message.Type)}});
    if (message.InvocationId)
        json.Add("invocationId", *message.InvocationId);
    if (message.Type == HubMessageType::Invocation)
    {
        json.Add("target", message.Target);
        JsonValue& arguments = json.Add("arguments", JsonValue::Array());
        for (const HubArgument& argument : message.Arguments)
            arguments.Add(argument ? JsonValue(ToBase64(*argument)) : JsonValue());
    }
    if (message.Error)
        json.Add("error", *message.Error);
    if (message.AllowReconnect)
        json.Add("allowReconnect", true);
    return Terminate(json);
}

HubMessage Read(std::string_view record)
{
    const JsonValue json = ParseObject(record);
    HubMessage message{.Type = static_cast<HubMessageType>(FromJsonValue<int>(json["type"])),
                       .InvocationId = OptionalText(json["invocationId"]),
                       .Error = OptionalText(json["error"]),
                       .AllowReconnect = json["allowReconnect"].Text() == "true"};
    if (message.Type != HubMessageType::Invocation)
        return message;

    if (!json["target"].IsString() || !json["arguments"].IsArray())
        throw NetworkError("A hub invocation needs a target and arguments.");
    message.Target = json["target"].Text();
    for (const JsonValue& argument : json["arguments"].Items())
        message.Arguments.push_back(ReadArgument(argument));
    return message;
}

std::string WriteHandshakeRequest()
{
    return Terminate(JsonValue::Object({{"protocol", "json"}, {"version", 1}}));
}

void ReadHandshakeRequest(std::string_view record)
{
    const JsonValue json = ParseObject(record);
    if (json["protocol"].Text() != "json" || json["version"].Text() != "1")
        throw NetworkError("Only version 1 of the JSON hub protocol is supported.");
}

std::string WriteHandshakeResponse(const std::optional<std::string>& error)
{
    return Terminate(error ? JsonValue::Object({{"error", *error}}) : JsonValue::Object());
}

void ReadHandshakeResponse(std::string_view record)
{
    const JsonValue json = ParseObject(record);
    if (const auto error = OptionalText(json["error"]))
        throw NetworkError("The hub refused the handshake: " + *error);
    if (json.Find("type"))
        throw NetworkError("The hub sent a message before it answered the handshake.");
}

} // namespace Brackenvow::Net::HubProtocol
