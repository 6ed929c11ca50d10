// A described type lists its members twice: in its body and in the macro that describes it. JSON, hub payloads and
// content tables see only the second list, so a member left out of it is silently dropped. These tests read the
// sources and compare the two lists of every described type.

#include "common/Paths.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cctype>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace Brackenvow::Testing
{
namespace
{

/// `text` with comments, string and character literals and preprocessor lines blanked out, so that the braces and
/// parentheses left are those of the code. Offsets stay as they were.
std::string CodeOnly(std::string text)
{
    auto blank = [&](std::size_t from, std::size_t to) {
        for (std::size_t at = from; at < to && at < text.size(); ++at)
            if (text[at] != '\n')
                text[at] = ' ';
    };
    bool lineStart = true;
    for (std::size_t at = 0; at < text.size();)
    {
        const char c = text[at];
        if (lineStart && c == '#')
        {
            std::size_t end = at;
            while (end < text.size() && (text[end] != '\n' || text[end - 1] == '\\'))
                ++end;
            blank(at, end);
            at = end;
            continue;
        }
        if (c == '\n')
            lineStart = true;
        else if (!std::isspace(static_cast<unsigned char>(c)))
            lineStart = false;

        if (text.compare(at, 2, "//") == 0)
        {
            const std::size_t end = text.find('\n', at);
            blank(at, end);
            at = end;
        }
        else if (text.compare(at, 2, "/*") == 0)
        {
            const std::size_t end = text.find("*/", at) + 2;
            blank(at, end);
            at = end;
        }
        else if (c == 'R' && text.compare(at + 1, 1, "\"") == 0 && (at == 0 || !std::isalnum(text[at - 1])))
        {
            const std::size_t open = text.find('(', at);
            const std::string close = ")" + text.substr(at + 2, open - at - 2) + "\"";
            const std::size_t end = text.find(close, open) + close.size();
            blank(at + 1, end);
            at = end;
        }
        else if (c == '"' || (c == '\'' && (at == 0 || !std::isxdigit(text[at - 1]))))
        {
            std::size_t end = at + 1;
            while (end < text.size() && text[end] != c)
                end += text[end] == '\\' ? 2 : 1;
            blank(at + 1, end);
            at = end + 1;
        }
        else
            ++at;
    }
    return text;
}

/// The offset just past the bracket that closes the one at `open`.
std::size_t PastClosing(std::string_view code, std::size_t open)
{
    const char opening = code[open];
    const char closing = opening == '{' ? '}' : opening == '(' ? ')' : '>';
    int depth = 0;
    for (std::size_t at = open; at < code.size(); ++at)
    {
        if (code[at] == opening)
            ++depth;
        else if (code[at] == closing && --depth == 0)
            return at + 1;
    }
    throw std::runtime_error(fmt::format("an unclosed '{}'", opening));
}

std::string Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\n");
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\n") - first + 1));
}

/// The parts of `text` between the commas that no bracket encloses.
std::vector<std::string> SplitAtCommas(std::string_view text)
{
    std::vector<std::string> parts;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t at = 0; at <= text.size(); ++at)
    {
        const char c = at < text.size() ? text[at] : ',';
        if (c == '(' || c == '{' || c == '<' || c == '[')
            ++depth;
        else if (c == ')' || c == '}' || c == '>' || c == ']')
            depth = std::max(depth - 1, 0); // a '>' may compare, in an initialiser
        else if (c == ',' && (depth == 0 || at == text.size()))
        {
            parts.push_back(Trimmed(text.substr(start, at - start)));
            start = at + 1;
        }
    }
    return parts;
}

bool IsIdentifierCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool StartsWithWord(std::string_view text, std::string_view word)
{
    return text.starts_with(word) && (text.size() == word.size() || !IsIdentifierCharacter(text[word.size()]));
}

/// The name that one member declaration declares, or nothing when it declares no data member.
std::optional<std::string> DeclaredName(std::string declaration)
{
    static const std::regex access(R"(^\s*(public|protected|private)\s*:)");
    static const std::regex attribute(R"(\[\[[^\]]*\]\])");
    declaration = std::regex_replace(declaration, attribute, "");
    while (std::regex_search(declaration, access))
        declaration = std::regex_replace(declaration, access, "", std::regex_constants::format_first_only);
    declaration = Trimmed(declaration);
    if (std::regex_search(declaration, std::regex(R"(\boperator\b)")))
        return std::nullopt;
    for (const std::string_view word : {"using", "typedef", "friend", "static", "static_assert", "template", "enum",
                                        "struct", "class", "union", "constexpr", "inline"})
        if (declaration.empty() || StartsWithWord(declaration, word))
            return std::nullopt;

    // Only the type and the name, up to an initialiser; a parenthesis left there makes it a function.
    int angles = 0;
    std::size_t end = 0;
    for (; end < declaration.size(); ++end)
    {
        const char c = declaration[end];
        if (c == '<')
            ++angles;
        else if (c == '>')
            --angles;
        else if (c == ':' && declaration.compare(end, 2, "::") == 0)
            ++end;
        else if (angles == 0 && (c == '=' || c == '{' || c == '[' || c == ':'))
            break;
        else if (angles == 0 && c == '(')
            return std::nullopt;
    }
    std::size_t last = declaration.find_last_not_of(" \t\n", end - 1);
    std::size_t first = last;
    while (first > 0 && IsIdentifierCharacter(declaration[first - 1]))
        --first;
    if (last == std::string::npos || !IsIdentifierCharacter(declaration[last]))
        throw std::runtime_error("a declaration that this reading does not understand: " + declaration);
    return declaration.substr(first, last - first + 1);
}

/// Whether a declaration that has come as far as a brace is a function's: one whose parameters come before any
/// initialiser.
bool IsFunctionHead(std::string_view head)
{
    if (std::regex_search(head.begin(), head.end(), std::regex(R"(\boperator\b)")))
        return true;
    int angles = 0;
    for (const char c : head)
    {
        if (c == '<')
            ++angles;
        else if (c == '>')
            --angles;
        else if (angles == 0 && c == '=')
            return false;
        else if (angles == 0 && c == '(')
            return true;
    }
    return false;
}

/// The data members declared in a class body, in order.
std::vector<std::string> DataMembers(std::string_view body)
{
    std::vector<std::string> names;
    std::string declaration;
    for (std::size_t at = 0; at < body.size(); ++at)
    {
        const char c = body[at];
        if (c == ';')
        {
            for (const std::string& declarator : SplitAtCommas(declaration))
                if (auto name = DeclaredName(declarator))
                    names.push_back(*name);
            declaration.clear();
        }
        else if (c == '{')
        {
            // A brace opens an initialiser, a nested type or a function body.
            const std::string head = Trimmed(declaration);
            at = PastClosing(body, at) - 1;
            if (!IsFunctionHead(head))
            {
                const bool nestedType = StartsWithWord(head, "struct") || StartsWithWord(head, "class") ||
                                        StartsWithWord(head, "enum") || StartsWithWord(head, "union");
                declaration += nestedType ? "" : "{}";
                continue;
            }
            // After a function's body the declaration is over; after one of its constructor's initialisers, not.
            const std::size_t next = body.find_first_not_of(" \t\n", at + 1);
            if (next != std::string_view::npos && (body[next] == ',' || body[next] == '{'))
                declaration += "{}";
            else
                declaration.clear();
        }
        else if (c == '(')
        {
            const std::size_t past = PastClosing(body, at);
            declaration += body.substr(at, past - at);
            at = past - 1;
        }
        else
            declaration += c;
    }
    if (!Trimmed(declaration).empty())
        throw std::runtime_error("a body that ends in the middle of a declaration: " + declaration);
    return names;
}

struct Described
{
    std::string Type;
    std::vector<std::string> Members;
    std::size_t Offset = 0; ///< of the macro
};

/// Where the macros describe types: how many arguments come before the member lists, and how many lists there are.
struct Macro
{
    std::string_view Name;
    std::size_t FirstList;
    std::size_t Lists;
};
constexpr Macro Macros[] = {
    {"BRACKENVOW_RECORD", 3, 1},     {"BRACKENVOW_JSON_RECORD", 3, 1}, {"BRACKENVOW_DESCRIBE_RECORD", 4, 1},
    {"BOOST_DESCRIBE_STRUCT", 2, 1}, {"BOOST_DESCRIBE_CLASS", 2, 3},
};

std::vector<Described> DescribedTypes(std::string_view code)
{
    std::vector<Described> found;
    for (const Macro& macro : Macros)
    {
        for (std::size_t at = code.find(macro.Name); at != std::string_view::npos;
             at = code.find(macro.Name, at + macro.Name.size()))
        {
            const std::size_t past = at + macro.Name.size();
            if ((at > 0 && IsIdentifierCharacter(code[at - 1])) || past >= code.size() ||
                IsIdentifierCharacter(code[past]))
                continue;
            const std::size_t open = code.find_first_not_of(" \t\n", past);
            if (open == std::string_view::npos || code[open] != '(')
                continue;
            const std::size_t close = PastClosing(code, open);
            const std::vector<std::string> arguments = SplitAtCommas(code.substr(open + 1, close - open - 2));
            if (arguments.size() != macro.FirstList + macro.Lists)
                throw std::runtime_error(fmt::format("{} with {} arguments", macro.Name, arguments.size()));
            Described described{.Type = arguments[0], .Offset = at};
            for (std::size_t list = macro.FirstList; list < arguments.size(); ++list)
            {
                const std::string& members = arguments[list];
                if (members.size() < 2 || members.front() != '(' || members.back() != ')')
                    throw std::runtime_error(
                        fmt::format("{}({}): a member list without parentheses", macro.Name, described.Type));
                for (std::string& member : SplitAtCommas(std::string_view(members).substr(1, members.size() - 2)))
                    if (!member.empty())
                        described.Members.push_back(std::move(member));
            }
            found.push_back(std::move(described));
        }
    }
    return found;
}

/// The body of the last definition of `type` in `code` before `before`, without its braces.
std::optional<std::string_view> BodyOf(std::string_view code, const std::string& type, std::size_t before)
{
    const std::regex head("\\b(struct|class)\\s+" + type + "\\b[^;{()]*\\{");
    std::optional<std::size_t> open;
    for (auto match = std::cregex_iterator(code.data(), code.data() + before, head); match != std::cregex_iterator();
         ++match)
        open = match->position() + match->length() - 1;
    if (!open)
        return std::nullopt;
    return code.substr(*open + 1, PastClosing(code, *open) - *open - 2);
}

/// What differs between the two lists of each type described in `source`, a line for each difference. A type that
/// `source` describes but does not define is looked for in `others`, which must define it once.
std::vector<std::string> Differences(const std::string& source, const std::vector<std::string>& others = {})
{
    std::string code = CodeOnly(source);
    const std::vector<Described> types = DescribedTypes(code);
    // A macro inside a body is no declaration of it.
    for (const Described& type : types)
        if (code.compare(type.Offset, 20, "BOOST_DESCRIBE_CLASS") == 0)
        {
            const std::size_t past = PastClosing(code, code.find('(', type.Offset));
            code.replace(type.Offset, past - type.Offset, past - type.Offset, ' ');
        }

    std::vector<std::string> differences;
    for (const Described& type : types)
    {
        std::optional<std::string_view> body = BodyOf(code, type.Type, type.Offset);
        if (!body)
        {
            for (const std::string& other : others)
                if (const auto elsewhere = BodyOf(other, type.Type, other.size()))
                {
                    if (body)
                        throw std::runtime_error(type.Type + " is described here and defined in several other files");
                    body = elsewhere;
                }
        }
        if (!body)
        {
            differences.push_back(type.Type + ": no definition");
            continue;
        }
        const std::vector<std::string> declared = DataMembers(*body);
        const std::set<std::string> described(type.Members.begin(), type.Members.end());
        const std::set<std::string> inBody(declared.begin(), declared.end());
        for (const std::string& name : declared)
            if (!described.contains(name))
                differences.push_back(fmt::format("{}: {} is not described", type.Type, name));
        for (const std::string& name : type.Members)
            if (!inBody.contains(name))
                differences.push_back(fmt::format("{}: {} is described but not declared", type.Type, name));
    }
    return differences;
}

std::string Read(const std::filesystem::path& path)
{
    std::ifstream stream(path);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

using testing::ElementsAre;
using testing::IsEmpty;

TEST(DescribedMembers, AMemberMissingFromEitherListIsNamed)
{
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"struct A : BaseDto { int X = 0; NullableString Y; };\n"
         "BRACKENVOW_RECORD(A, \"Area\", (BaseDto), (X))",
         {"A: Y is not described"}},
        {"struct A { std::vector<int> X; };\nBRACKENVOW_JSON_RECORD(A, \"Area\", (), (X, Z))",
         {"A: Z is described but not declared"}},
        {"template <class Key>\nstruct H\n{\n    Key Id{};\n    Asset<Sprite> Icon;\n"
         "    BOOST_DESCRIBE_CLASS(H, (), (Id), (), ())\n};",
         {"H: Icon is not described"}},
        // A forward declaration and an earlier type of the same name in another scope are not the definition.
        {"struct B;\nstruct B { int Old; };\nBOOST_DESCRIBE_STRUCT(B, (), (Old))\n"
         "struct B { int X; float Y; };\nBOOST_DESCRIBE_STRUCT(B, (), (X))",
         {"B: Y is not described"}},
    };
    for (const auto& [source, differences] : cases)
        EXPECT_EQ(Differences(source), differences) << source;
}

TEST(DescribedMembers, FunctionsNestedTypesAndInitialisersAreNoMembers)
{
    const std::string source = R"cpp(
struct Stage
{
    struct Shot
    {
        Vector3 Position{0};
        std::function<void(int, float)> OnDone = [](int, float) { return; };
        BOOST_DESCRIBE_CLASS(Shot, (), (Position, OnDone), (), ())
    };
    enum class Kind { A, B };
    static constexpr int Limit = 3;
    using Map = std::map<int, int>;

    Stage() : Cameras{1}, Count(2) { Load("}"); }
    static Stage Load(World& world);
    SystemRole Role() const { return static_cast<SystemRole>(Count); }
    bool operator==(const Stage&) const = default;

    std::map<CameraLocation, Shot> Cameras; ///< the { of a comment
    int Count = Limit > 1 ? 1 : 0;
    char Open = '{';
    std::string Json = R"({"a":{})";
};
BOOST_DESCRIBE_STRUCT(Stage, (), (Cameras, Count, Open, Json))
)cpp";
    EXPECT_THAT(Differences(source), IsEmpty());
    EXPECT_THAT(Differences(std::regex_replace(source, std::regex("Count, Open"), "Open")),
                ElementsAre("Stage: Count is not described"));
}

/// Members that are state of a running game rather than data that is read or sent, and so are left out on purpose.
const std::set<std::string> LeftOut = {
    // Linked to the clip of that name once the controller is loaded.
    "AnimatorState: Motion is not described",
    // The match in hand; only the popups and scenes below them are authored.
    "CurrentGameData: IsTutorial is not described",
    "CurrentGameData: GameMode is not described",
    "CurrentGameData: SceneEnvironment is not described",
    "CurrentGameData: SelectedChapter is not described",
    "CurrentGameData: MissionData is not described",
    "CurrentGameData: PlayerCreatureInitializations is not described",
    "CurrentGameData: EnemyCreatureInitializations is not described",
};

TEST(DescribedMembers, AgreeInEveryDescribedTypeOfTheSources)
{
    std::vector<std::filesystem::path> paths;
    std::vector<std::string> codes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceDirectory() / "src"))
        if (entry.path().extension() == ".h" || entry.path().extension() == ".cpp")
        {
            paths.push_back(entry.path().lexically_relative(SourceDirectory()));
            codes.push_back(CodeOnly(Read(entry.path())));
        }

    std::size_t types = 0;
    std::vector<std::string> differences;
    for (std::size_t file = 0; file < paths.size(); ++file)
    {
        try
        {
            types += DescribedTypes(codes[file]).size();
            for (const std::string& difference : Differences(codes[file], codes))
                if (!LeftOut.contains(difference))
                    differences.push_back(paths[file].string() + ": " + difference);
        }
        catch (const std::exception& error)
        {
            ADD_FAILURE() << paths[file] << ": " << error.what();
        }
    }
    EXPECT_THAT(differences, IsEmpty())
        << "Describe each member, or, if it is run-time state that is never read or sent, add it to LeftOut.";
    // The records alone are more than a hundred; far fewer would mean that the macros are no longer recognised.
    EXPECT_GT(types, 150u);
}

} // namespace
} // namespace Brackenvow::Testing
