#pragma once

#include "game/foundation/ui/UiIds.h"
#include "game/menus/navigation/MenuFlow.h"
#include "game/scenes/menu/MenuStage.h"
#include "game/scenes/theme/Widgets.h"

namespace Brackenvow
{

class CreaturesCardsContainer;

struct PageOptions
{
    UI::Identifier Id;
    CameraLocation Location = CameraLocation::MainMenu;
    /// A key of the string table.
    std::string Title;
    /// Where the back button leads. A page with a way back has a header: its "BackButton" and its "Title".
    MenuFlow::Route Back;
};

/// A route that always leads to the same page.
inline MenuFlow::Route To(UI::Identifier page)
{
    return [page] { return page; };
}

/// The menu's scene while it is being built: what the pages and widgets share, and the places kept for them.
class MenuLayout
{
public:
    /// What the header and the top bar take of every page.
    static constexpr float HeaderHeight = 100;

    explicit MenuLayout(Scene& scene);

    /// A view that covers the screen, known to the flow.
    UI::Node AddPage(const PageOptions& options) const;
    void OpenOnClick(UI::Button& button, UI::Identifier page) const;

    /// A 56-high place at the right end of the top bar, which lies over every page but the login screen.
    UI::Node AddToTopBar(std::string name, float width) const { return _topBar.Child(std::move(name)).Size(width, 56); }
    /// A captioned button in the main menu's bottom left corner. The main menu must have been added.
    UI::Button& AddShortcut(std::string name, std::string icon, const std::string& key) const;

    template <class T>
    T& Resolve() const
    {
        return *static_cast<T*>(Detail::Resolve(GetScope(), typeid(T)));
    }
    Container& GetScope() const;

    Brackenvow::Scene& Scene;
    const MenuStage Stage;
    CameraTransitionUI& Cameras;
    const UI::Node Canvas;
    MenuFlow& Flow;

    // Each is set by the page that has it.
    /// 360 by 84, in the main menu's top left corner.
    Handle<GameObject> ProfileCorner;
    Handle<GameObject> Shortcuts;
    Handle<CreaturesCardsContainer> CreatureList;

private:
    UI::Node _pages;
    UI::Node _topBar;
};

} // namespace Brackenvow
