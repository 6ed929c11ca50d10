/*
 * Builds the settings popup in two variants, one whose danger button signs the player out and one
 * whose danger button surrenders a battle. Both start from the same frame options, create their
 * bottom buttons first and then let AddSettings fill the content with rows. AddSettings puts a
 * SettingsController on the frame's box and subscribes it to the sliders and the toggle. The
 * danger button then calls that same controller.
 */
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "game/menus/settings/LanguageSelectorUI.h"
#include "game/menus/settings/SettingsController.h"
#include "game/scenes/menu/popups/MenuPopups.h"
#include "game/scenes/theme/PopupFrame.h"

namespace Brackenvow
{

using namespace UI;

namespace
{

const Theme::PopupOptions Options{.Title = "ID_SETTINGS_TITLE", .Size = {640, 530}};

/// A captioned row. Gives the place for its control.
Node AddRow(Node list, std::string name, std::string icon, const std::string& key)
{
    const Node row = list.Child(name + "Row").Height(64).Box(Theme::Well);
    Theme::AddIcon(row.Child("Icon").Size(30).At(Anchor::Left, 18), std::move(icon), Theme::Gold);
    Theme::AddLabel(row.Child("Caption").Size(210, 56).At(Anchor::Left, 62), key,
                    Theme::Heading.Sized(20).Aligned(Anchor::Left));
    return row.Child(std::move(name)).Size(280, Theme::TouchSize).At(Anchor::Right, -8);
}

SettingsController& AddSettings(const Theme::PopupFrame& frame, Handle<GameObject> surrenderButton)
{
    // Five rows of 64 with four gaps of 8 take 352 of the 370 units the frame leaves (530 - 108 -
    // 52), so a sixth row needs a taller popup.
    const Node list = frame.Content.Column({.Spacing = 8, .Stretch = true});
    Slider& music = Theme::AddSlider(AddRow(list, "Music", "ui_music", "ID_SETTINGS_MUSIC"));
    Slider& sound = Theme::AddSlider(AddRow(list, "Sound", "ui_sound", "ID_SETTINGS_SOUND"));
    Toggle& vibration = Theme::AddToggle(AddRow(list, "Vibration", "ui_vibration", "ID_SETTINGS_VIBRATION"));
    Dropdown& graphics = Theme::AddDropdown(AddRow(list, "Graphics", "ui_graphics", "ID_SETTINGS_GRAPHICS"));
    const Node language = AddRow(list, "Language", "ui_globe", "ID_SETTINGS_LANGUAGE");
    // The dropdown is made first, as the argument, so the selector is given a finished control on
    // its own node.
    language.Add<LanguageSelectorUI>(Theme::AddDropdown(language));

    auto& settings = frame.Box.Add<SettingsController>(
        SettingsController::Parts{music, sound, vibration, graphics, std::move(surrenderButton)});
    music.OnValueChanged.Subscribe(&settings, &SettingsController::OnChangeMusicVolume).Detach();
    sound.OnValueChanged.Subscribe(&settings, &SettingsController::OnChangeSoundVolume).Detach();
    vibration.OnValueChanged.Subscribe(&settings, &SettingsController::OnChangeVibrationValue).Detach();
    return settings;
}

} // namespace

void BuildSettingsPopup(GameObject& root)
{
    const Theme::PopupFrame frame(root, Options);
    Button& signOut = frame.Closing(frame.AddButton("SignOut", "ID_SETTINGS_SIGN_OUT", Theme::ButtonKind::Danger));
    frame.Closing(frame.AddButton("Done", "ID_OK_TEXT"));
    // The capture runs AddSettings right here, while the popup is being built, and not at the tap.
    Theme::OnClick(signOut, [&settings = AddSettings(frame, nullptr)] { settings.Logout(); });
}

void BuildBattleSettingsPopup(GameObject& root)
{
    const Theme::PopupFrame frame(root, Options);
    Button& surrender = frame.Closing(frame.AddButton("Surrender", "ID_SETTINGS_SURRENDER", Theme::ButtonKind::Danger));
    frame.Closing(frame.AddButton("Resume", "ID_CONTINUE_TEXT"));
    // The surrender button has to exist before AddSettings runs, because its object is handed to
    // the controller.
    Theme::OnClick(surrender,
                   [&settings = AddSettings(frame, surrender.GetObject())] { settings.SurrenderButtonPressed(); });
}

} // namespace Brackenvow
