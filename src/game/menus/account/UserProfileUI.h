#pragma once

#include "engine/ui/Text.h"
#include "game/menus/account/AccountWidget.h"

namespace Brackenvow
{

/// The name, the account's level, and the experience towards the next one.
class UserProfileUI final : public AccountWidget
{
public:
    struct Parts
    {
        Handle<UI::Text> LevelText;
        Handle<UI::Text> NameText;
        Handle<UI::Text> ExperienceText;
        Handle<UI::Graphic> ExperienceProgress;
    };

    explicit UserProfileUI(Parts parts) : _parts(std::move(parts)) {}

private:
    void Show(const SDKWrappers::UserService& user) override;
    void ClearFields() override;

    Parts _parts;
};

} // namespace Brackenvow
