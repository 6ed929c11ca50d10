#pragma once

#include <memory>
#include <typeindex>

namespace Brackenvow
{
/// One claim on a loaded asset of any type. An asset is unloaded when the last handle and pointer to it have gone.
class AssetHandle
{
public:
    AssetHandle() = default;

    template <class T>
    AssetHandle(std::shared_ptr<const T> asset) : _asset(std::move(asset)), _type(typeid(T))
    {}

    bool IsValid() const { return _asset != nullptr; }
    void Release() { _asset.reset(); }

    /// Null if it was released, or is of another type.
    template <class T>
    std::shared_ptr<const T> As() const
    {
        return _type == typeid(T) ? std::static_pointer_cast<const T>(_asset) : nullptr;
    }

private:
    std::shared_ptr<const void> _asset;
    std::type_index _type = typeid(void);
};
} // namespace Brackenvow
