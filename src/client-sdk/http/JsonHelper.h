#pragma once

#include "base/Json.h"
#include "client-sdk/Guarded.h"
#include "client-sdk/http/IJsonWrapper.h"

namespace Brackenvow::Sdk
{

/// The one way from records to REST bodies and back. Any thread may call it.
class JsonHelper
{
public:
    /// The game sets its own at start-up.
    static inline Guarded<std::shared_ptr<const IJsonWrapper>> JsonWrapper{std::make_shared<DefaultJsonWrapper>()};

    template <class T>
    static std::string Serialize(const T& model)
    {
        return JsonWrapper.Get()->Serialize(ToJsonValue(model));
    }

    /// None for an empty text and for JSON null.
    template <class T>
    static std::optional<T> Deserialize(std::string_view json)
    {
        if (json.empty())
            return std::nullopt;
        return FromJsonValue<std::optional<T>>(JsonWrapper.Get()->Deserialize(json));
    }
};

} // namespace Brackenvow::Sdk
