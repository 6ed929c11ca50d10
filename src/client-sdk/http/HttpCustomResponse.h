#pragma once

#include "shared-data/records/ServerRecords.h"

namespace Brackenvow::Sdk
{

/// How a request ended, whatever it asked for.
struct HttpOutcome
{
    /// False only for a status below 400 whose body could be decoded.
    bool HasError = false;
    /// Absent when there was no answer, or a successful one could not be decoded.
    std::optional<int> StatusCode;
    /// The body of an error answer, absent when that was empty; or a record with the message of the failure.
    std::optional<UiException> Error;
};

template <class T>
struct HttpCustomResponse : HttpOutcome
{
    /// Absent after any error, and when the body was empty.
    std::optional<T> Data;
};

} // namespace Brackenvow::Sdk
