#pragma once

#include "client-sdk/http/HttpCustomRequest.h"

namespace Brackenvow::Sdk
{

/// One area of the backend. Services are held by shared pointers, and any thread may call them.
class ISdkService
{
public:
    virtual ~ISdkService() = default;

    /// The client manager has dropped the service. It never waits.
    virtual void Dispose() {}
};

/// The base of the class behind each service interface.
template <std::derived_from<ISdkService> Interface>
class SdkService : public Interface
{
public:
    explicit SdkService(SdkContextPtr context) : _context(std::move(context)) {}

protected:
    const SdkContextPtr _context;
};

} // namespace Brackenvow::Sdk
