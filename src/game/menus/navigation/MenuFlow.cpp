/*
 * Keeps the menu's pages by view Id and remembers which one is open. The scene's start, signals
 * and the back button all lead to Open, which hides the previous view, records the new page,
 * raises OnPageOpened and then shows the view.
 */
#include "game/menus/navigation/MenuFlow.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/menus/navigation/TransitionScreen.h"

namespace Brackenvow
{

void MenuFlow::AddPage(UI::View& view, Route back)
{
    _pages[view.Id] = {view, std::move(back)};
}

void MenuFlow::OpenOnSignal(const UI::Identifier& signal, UI::Identifier page)
{
    UntilDestroyed += GetWorld().GetSystem<UI::Signals>().Listen(signal, [this, page] { Open(page); });
}

void MenuFlow::OnStart()
{
    UntilDestroyed += GetWorld().GetSystem<UI::Signals>().OnBack.Subscribe(this, &MenuFlow::Back);
    // A page opened before the start is kept.
    if (!HasPage(_current))
        Open(_firstPage());
}

void MenuFlow::Open(const UI::Identifier& page)
{
    // Thrown before anything changes, so the open page stays open.
    if (!HasPage(page))
        throw std::invalid_argument("The menu has no page \"" + page.Name + "\". Add it to the menu's scene.");
    if (page == _current)
        return;

    if (HasPage(_current))
    {
        UI::View& previous = *_pages.at(_current).View;
        // Hiding alone would not stop a camera move under way, whose routine shows its view at the
        // end.
        if (auto* transition = previous.GetObject().GetComponent<TransitionScreen>())
            transition->CallOff();
        previous.Hide();
    }
    _current = page;
    OnPageOpened.Raise(page);
    _pages.at(page).View->Show();
}

void MenuFlow::Back()
{
    if (HasPage(_current) && _pages.at(_current).Back)
        Open(_pages.at(_current).Back());
}

} // namespace Brackenvow
