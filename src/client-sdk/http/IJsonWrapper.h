#pragma once

#include "base/JsonValue.h"

namespace Brackenvow::Sdk
{

/// Turns JSON trees into the text of request bodies, and the text of answers back. Any thread may call it.
class IJsonWrapper
{
public:
    virtual ~IJsonWrapper() = default;

    virtual std::string Serialize(const JsonValue& model) const = 0;
    /// Throws for text that is not JSON.
    virtual JsonValue Deserialize(std::string_view json) const = 0;
};

class DefaultJsonWrapper final : public IJsonWrapper
{
public:
    std::string Serialize(const JsonValue& model) const override { return model.Dump(); }
    JsonValue Deserialize(std::string_view json) const override { return JsonValue::Parse(json); }
};

} // namespace Brackenvow::Sdk
