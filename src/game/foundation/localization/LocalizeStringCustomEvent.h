#pragma once

#include "engine/platform/StringTables.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace Brackenvow
{

enum class LocalizationStringFormat
{
    None,
    Lowercase,
    UppercaseFirst,
    CapitalizeAll,
};

/// An entry of a string table, with the values for its "{0}", "{1}" and so on.
struct LocalizedString
{
    std::string Key;
    std::vector<std::string> Arguments;
    std::string Table{StringTables::MainTable};
};

/// Keeps a text showing one localized string in the player's language, for as long as it is enabled.
class LocalizeStringCustomEvent final : public Component
{
public:
    /// Without `text`, it writes into the text on its own object.
    explicit LocalizeStringCustomEvent(LocalizedString reference,
                                       LocalizationStringFormat format = LocalizationStringFormat::None,
                                       Handle<UI::Text> text = nullptr);

    const LocalizedString& StringReference() const { return _stringReference; }
    void SetStringReference(LocalizedString reference);
    void SetTable(std::string tableReference);
    void SetEntry(std::string entryName);

    void RefreshString();

    /// Changes the case of `value` as the format says, and shows it.
    void UpdateString(const std::string& value);

    Event<const std::string&> OnUpdateString;

private:
    void OnEnable() override;

    LocalizedString _stringReference;
    LocalizationStringFormat _format;
    Handle<UI::Text> _text;
    Injected<StringTables> _tables;
};

} // namespace Brackenvow
