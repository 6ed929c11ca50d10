/*
 * Spells type and member names as the payload has them, and decides which types a payload may
 * name. The functions for generic types share GenericName, which adds the library of each
 * argument. IsAcceptedType works the other way: it peels lists and arrays off a name and looks up
 * the rest in a set made by those same functions. Both directions must agree on brackets and
 * separators, or names built here would be refused.
 */
#include "shared-data/payload/TypeNames.h"

#include "shared-data/payload/SharedTypes.h"
#include "shared-data/records/Records.h"

#include <array>
#include <unordered_set>

namespace Brackenvow::Nrbf
{

namespace
{

using NameSet = std::unordered_set<std::string_view>;

constexpr std::string_view SharedNamespace = "Talvor.Shared.Core.Data.";
constexpr std::string_view ListClass = "System.Collections.Generic.List`1";
constexpr std::string_view Text = "System.String";
constexpr std::array ValueTypes{"System.Int32",  "System.UInt32",  "System.UInt16",   "System.Int64",  "System.Single",
                                "System.Double", "System.Boolean", "System.DateTime", "System.Decimal"};

std::string_view LibraryOf(std::string_view name)
{
    return IsSharedType(name) ? SharedLibrary : SystemLibrary;
}

std::string GenericName(std::string_view generic, std::initializer_list<std::string_view> arguments)
{
    std::string name(generic);
    // The first argument opens with "[[" and a later one with ",[", so A and B give Generic[[A,
    // library],[B, library]].
    char separator = '[';
    for (const std::string_view argument : arguments)
    {
        name.append({separator, '['}).append(argument).append(", ").append(LibraryOf(argument)).append("]");
        separator = ',';
    }
    return name + "]";
}

/// Every accepted type but lists and arrays, which nest without end.
std::vector<std::string> ListElementNames()
{
    std::vector<std::string> names(ValueTypes.begin(), ValueTypes.end());
#define ADD_ENUMERATION(Type) names.push_back(EnumerationName(#Type));
    BRACKENVOW_FOR_EACH_SHARED_ENUMERATION(ADD_ENUMERATION)
    for (std::size_t i = 0, count = names.size(); i < count; ++i)
        names.push_back(NullableName(names[i]));

    // Added after the loop above, so that text and records get no nullable form.
    names.emplace_back(Text);
#define ADD_RECORD(Type) names.push_back(RecordName(InfoOf(std::type_identity<Type>{})));
    BRACKENVOW_FOR_EACH_SERIALIZABLE_RECORD(ADD_RECORD)

    const std::string range = RecordName(InfoOf(std::type_identity<CreatureAbilityApplicatorDataMinMaxDto>{}));
    const std::pair<std::string_view, std::string_view> maps[] = {
        {Text, Text}, {"System.Single", range}, {"System.UInt32", "System.Single"}};
    // A map brings its pairs and its key comparer along as types of their own, so all three names
    // are needed.
    for (const auto& [key, value] : maps)
        names.insert(names.end(), {MapName(key, value), PairName(key, value), ComparerName(key)});
    return names;
}

// Leaves the text alone when it returns false, as RemoveSuffix does.
bool RemovePrefix(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool RemoveSuffix(std::string_view& text, std::string_view suffix)
{
    if (!text.ends_with(suffix))
        return false;
    text.remove_suffix(suffix.size());
    return true;
}

} // namespace

std::string RecordName(const RecordInfo& record)
{
    std::string name = std::string(SharedNamespace) + "Dtos.";
    if (!record.Area.empty())
        name.append(record.Area).append(".");
    return name.append(record.Name);
}

std::string EnumerationName(std::string_view name)
{
    return std::string(SharedNamespace).append("Constants.").append(name);
}

std::string NullableName(std::string_view value)
{
    return GenericName("System.Nullable`1", {value});
}

std::string ListName(std::string_view element)
{
    return GenericName(ListClass, {element});
}

std::string MapName(std::string_view key, std::string_view value)
{
    return GenericName("System.Collections.Generic.Dictionary`2", {key, value});
}

std::string PairName(std::string_view key, std::string_view value)
{
    return GenericName("System.Collections.Generic.KeyValuePair`2", {key, value});
}

std::string ComparerName(std::string_view key)
{
    return GenericName("System.Collections.Generic.GenericEqualityComparer`1", {key});
}

std::string MemberName(std::string_view property, std::string_view base)
{
    // The property Id gives <Id>k__BackingField, or Base+<Id>k__BackingField when it is inherited
    // from Base.
    return std::string(base).append(base.empty() ? "<" : "+<").append(property).append(">k__BackingField");
}

bool IsSharedType(std::string_view name)
{
    // Looks at the start alone: a standard list of shared records still counts as standard.
    return name.starts_with(SharedNamespace);
}

bool IsAcceptedType(std::string_view name)
{
    static const std::vector<std::string> names = ListElementNames();
    // Holds views into names, which must therefore be declared first and never change.
    static const NameSet elements(names.begin(), names.end());

    while (true)
    {
        if (RemoveSuffix(name, "[]"))
            continue;
        if (!RemovePrefix(name, ListClass))
            return elements.contains(name);
        // LibraryOf judges by the start of the name, so it works while the library is still
        // attached. From a list's "[[System.Int32, library]]" this leaves "System.Int32" for the
        // next round, which may itself be a list or an array.
        if (!RemovePrefix(name, "[[") || !RemoveSuffix(name, "]]") || !RemoveSuffix(name, LibraryOf(name)) ||
            !RemoveSuffix(name, ", "))
            return false;
    }
}

} // namespace Brackenvow::Nrbf
