#pragma once

#include "base/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/views/Popup.h"
#include "game/foundation/data/TemplateLibrary.h"

namespace Brackenvow
{

namespace Detail
{
/// Whether the arguments begin with a container, as those of a raise by name do.
template <class... Args>
constexpr bool NamesAScope = false;
template <class First, class... Rest>
constexpr bool NamesAScope<First, Rest...> = std::is_base_of_v<Container, std::remove_cvref_t<First>>;
} // namespace Detail

/// Opens a popup by name, with its sounds. As a component it stands for one popup, which its button opens if it has
/// one. A name that is not registered fails with "Popup not found".
class RaisePopup final : public Component
{
public:
    explicit RaisePopup(PopupLink popupLink, Handle<UI::Button> button = nullptr)
        : _popupLink(std::move(popupLink)), _button(std::move(button))
    {}

    /// Shows a new popup, whose components are injected from `container`.
    static UI::Popup& Raise(Container& container, const PopupLink& name);
    UI::Popup& Raise() const { return Raise(GetObject().GetScope(), _popupLink); }

    /// The same, and then hands `args` to `Initialize` of the popup's `Content` component.
    template <class Content, class... Args>
    static Content& RaiseWithArgs(Container& container, const PopupLink& name, Args&&... args)
    {
        auto* content = Raise(container, name).GetObject().GetComponentInChildren<Content>(Inactive::Include);
        if (!content)
            throw std::logic_error("The popup \"" + name + "\" lacks the component that takes its arguments.");
        content->Initialize(std::forward<Args>(args)...);
        return *content;
    }

    /// The same for this component's own popup.
    template <class Content, class... Args>
        requires(!Detail::NamesAScope<Args...>)
    Content& RaiseWithArgs(Args&&... args) const
    {
        return RaiseWithArgs<Content>(GetObject().GetScope(), _popupLink, std::forward<Args>(args)...);
    }

private:
    void OnStart() override;

    PopupLink _popupLink;
    Handle<UI::Button> _button;
};

} // namespace Brackenvow
