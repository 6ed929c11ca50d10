#pragma once

#include "engine/ui/views/View.h"

#include <map>

namespace Brackenvow
{

/// Shows one page of the menu at a time, and leads from page to page by signals and by the back button.
class MenuFlow final : public Component
{
public:
    /// Names a page when it is needed, since the way may depend on the game that is being set up.
    using Route = std::function<UI::Identifier()>;

    /// Opens `firstPage` when its scene starts.
    explicit MenuFlow(Route firstPage) : _firstPage(std::move(firstPage)) {}

    /// Without `back`, the back button does nothing on that page.
    void AddPage(UI::View& view, Route back = {});
    void OpenOnSignal(const UI::Identifier& signal, UI::Identifier page);

    bool HasPage(const UI::Identifier& page) const { return _pages.contains(page); }
    void Open(const UI::Identifier& page);
    void Back();

    /// Raised before the page begins to show.
    Event<const UI::Identifier&> OnPageOpened;

private:
    struct Page
    {
        Handle<UI::View> View;
        Route Back;
    };

    void OnStart() override;

    Route _firstPage;
    std::map<UI::Identifier, Page> _pages;
    UI::Identifier _current;
};

} // namespace Brackenvow
