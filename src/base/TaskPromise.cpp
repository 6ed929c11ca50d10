/*
 * Links coroutines into chains of parent and child and decides when each is resumed or destroyed.
 * A waiting coroutine is woken through a shared ticket, which the destructor blanks so that a late
 * wake does nothing. A finished child hands control straight to its parent, and a chain abandoned
 * while it runs is destroyed at its next pause.
 */
#include "base/TaskPromise.h"

#include "base/Cancellation.h"
#include "base/Log.h"

namespace Brackenvow::Detail
{

PromiseBase::~PromiseBase()
{
    if (_ticket)
        *_ticket = nullptr;
    if (_child)
        _child->_parent = nullptr;
    if (_parent)
        _parent->_child = nullptr;
    LogFailure();
}

void PromiseBase::Release() noexcept
{
    // Whoever awaited a task that is stopped under it waits until it is stopped itself.
    if (_parent)
        std::exchange(_parent, nullptr)->_child = nullptr;

    if (IsChainRunning())
        _isAbandoned = true;
    else
        _handle.destroy();
}

void PromiseBase::Wake(const std::shared_ptr<PromiseBase*>& ticket)
{
    if (PromiseBase* promise = std::exchange(*ticket, nullptr))
        promise->_handle.resume();
}

std::shared_ptr<PromiseBase*> PromiseBase::IssueTicket()
{
    // A ticket that someone else still holds may be spent already. Pointing it here again would
    // let that holder wake the coroutine a second time.
    if (!_ticket || _ticket.use_count() > 1)
        _ticket = std::make_shared<PromiseBase*>();
    *_ticket = this;
    return _ticket;
}

void PromiseBase::AwaitChild(PromiseBase& child)
{
    _child = &child;
    child._parent = this;
}

void PromiseBase::RethrowFailure()
{
    _isFailureSeen = true;
    if (_failure)
        std::rethrow_exception(_failure);
}

void PromiseBase::ReportFailures()
{
    _reportsFailures = true;
    LogFailure();
}

PromiseBase& PromiseBase::Top()
{
    PromiseBase* top = this;
    while (top->_parent)
        top = top->_parent;
    return *top;
}

bool PromiseBase::IsChainRunning() const
{
    for (const PromiseBase* link = this; link; link = link->_child)
        if (link->_isRunning)
            return true;
    return false;
}

bool PromiseBase::Pause() noexcept
{
    _isRunning = false;
    PromiseBase& top = Top();
    if (!top._isAbandoned)
        return true;

    // A child that is owned elsewhere outlives the chain, and must go on with its wait.
    const bool isTop = &top == this;
    // `this` may be gone after the destroy call, so only the local ticket is read: a destroyed
    // child has blanked it, a surviving one is still in it.
    const std::shared_ptr<PromiseBase*> self = isTop ? nullptr : IssueTicket();
    top._handle.destroy();
    return self && std::exchange(*self, nullptr);
}

std::coroutine_handle<> PromiseBase::Finish() noexcept
{
    _isFinished = true;
    if (_reportsFailures)
        LogFailure();
    // `_parent` may be read only after `Pause` gave true, since false means that this promise may
    // no longer exist.
    if (!Pause() || !_parent)
        return std::noop_coroutine();

    _parent->_child = nullptr;
    return std::exchange(_parent, nullptr)->_handle;
}

void PromiseBase::LogFailure() noexcept
{
    if (!_failure || std::exchange(_isFailureSeen, true))
        return;
    try
    {
        std::rethrow_exception(_failure);
    }
    catch (const OperationCanceled&)
    {}
    catch (...)
    {
        Log::Exception(_failure);
    }
}

} // namespace Brackenvow::Detail
