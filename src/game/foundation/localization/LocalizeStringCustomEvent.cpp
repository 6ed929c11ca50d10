/*
 * Looks up a string table entry, fills in its arguments, changes its case and shows it in a text.
 * The setters, a change of locale and being enabled all lead through the same refresh, which hands
 * the result to UpdateString.
 */
#include "game/foundation/localization/LocalizeStringCustomEvent.h"

#include "base/TextFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Unicode.h"

namespace Brackenvow
{

namespace
{

std::string Recase(const std::string& text, LocalizationStringFormat format)
{
    switch (format)
    {
    case LocalizationStringFormat::Lowercase:
        return Unicode::ToLower(text);
    case LocalizationStringFormat::UppercaseFirst:
        return Unicode::ToUpperFirst(text);
    // Uppercases the whole text, not just the first letter of each word: "quick match" becomes
    // "QUICK MATCH".
    case LocalizationStringFormat::CapitalizeAll:
        return Unicode::ToUpper(text);
    case LocalizationStringFormat::None:
        break;
    }
    return text;
}

} // namespace

LocalizeStringCustomEvent::LocalizeStringCustomEvent(LocalizedString reference, LocalizationStringFormat format,
                                                     Handle<UI::Text> text)
    : _stringReference(std::move(reference)), _format(format), _text(std::move(text))
{}

void LocalizeStringCustomEvent::SetStringReference(LocalizedString reference)
{
    _stringReference = std::move(reference);
    RefreshString();
}

void LocalizeStringCustomEvent::SetTable(std::string tableReference)
{
    _stringReference.Table = std::move(tableReference);
    RefreshString();
}

void LocalizeStringCustomEvent::SetEntry(std::string entryName)
{
    // The table and the arguments stay, so they must suit the new entry as well.
    _stringReference.Key = std::move(entryName);
    RefreshString();
}

void LocalizeStringCustomEvent::RefreshString()
{
    // While disabled, only the stored reference changes; OnEnable shows it later.
    if (!IsActiveAndEnabled())
        return;

    std::string text = _tables->Get(_stringReference.Key, _stringReference.Table);
    // "{0} of {1}" with "3" and "10" becomes "3 of {1}", then "3 of 10".
    for (std::size_t index = 0; index < _stringReference.Arguments.size(); ++index)
        text = ReplaceAll(text, "{" + std::to_string(index) + "}", _stringReference.Arguments[index]);
    UpdateString(text);
}

void LocalizeStringCustomEvent::UpdateString(const std::string& value)
{
    // Text from RefreshString already has its arguments in place, so they change case too.
    const std::string shown = Recase(value, _format);
    if (_text)
        _text->SetText(shown);
    // Raised even when there is no text to write into.
    OnUpdateString.Raise(shown);
}

void LocalizeStringCustomEvent::OnEnable()
{
    if (!_text)
        _text = GetObject().GetComponent<UI::Text>();
    WhileEnabled += _tables->OnLocaleChanged.Subscribe(this, &LocalizeStringCustomEvent::RefreshString);
    RefreshString();
}

} // namespace Brackenvow
