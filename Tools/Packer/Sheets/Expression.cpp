#include "Packer/Sheets/Expression.h"

#include "Packer/Sheets/Functions.h"
#include "Packer/Sheets/Values.h"

#include <cctype>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace Packer {
namespace {

/// Works out one expression by recursive descent: sums of products of signed terms.
class TEvaluator {
public:
    TEvaluator(std::string_view Text, const TVariables& Variables) : Rest(Text), Variables(Variables) {}

    std::string Evaluate()
    {
        std::string Value = Sum();
        SkipSpaces();
        if (!Rest.empty())
            throw std::runtime_error(fmt::format("unexpected \"{}\"", Rest));
        return Value;
    }

private:
    std::string Sum()
    {
        std::string Value = Product();
        for (;;) {
            if (Accept('+'))
                Value = NumberText(ParseNumber(Value) + ParseNumber(Product()));
            else if (Accept('-'))
                Value = NumberText(ParseNumber(Value) - ParseNumber(Product()));
            else
                return Value;
        }
    }

    std::string Product()
    {
        std::string Value = Term();
        for (;;) {
            if (Accept('*'))
                Value = NumberText(ParseNumber(Value) * ParseNumber(Term()));
            else if (Accept('/'))
                Value = NumberText(ParseNumber(Value) / ParseNumber(Term()));
            else if (Accept('%'))
                Value = NumberText(std::fmod(ParseNumber(Value), ParseNumber(Term())));
            else
                return Value;
        }
    }

    std::string Term()
    {
        if (Accept('-'))
            return NumberText(-ParseNumber(Term()));
        if (Accept('(')) {
            std::string Value = Sum();
            Expect(')');
            return Value;
        }

        const std::string_view Token = Word();
        if (!std::isalpha(static_cast<unsigned char>(Token.front())))
            return std::string(Token);
        if (Accept('('))
            return CallFunction(Token, Arguments());

        const auto Variable = Variables.find(Token);
        if (Variable == Variables.end())
            throw std::runtime_error(fmt::format("unknown name \"{}\"", Token));
        return Variable->second;
    }

    std::vector<std::string> Arguments()
    {
        std::vector<std::string> Values;
        do
            Values.push_back(Sum());
        while (Accept(','));
        Expect(')');
        return Values;
    }

    /// A name, a number or a "#rrggbb" colour.
    std::string_view Word()
    {
        const auto BelongsToWord = [](unsigned char Letter) {
            return std::isalnum(Letter) || Letter == '.' || Letter == '#';
        };
        size_t Length = 0;
        while (Length < Rest.size() && BelongsToWord(Rest[Length]))
            ++Length;
        if (Length == 0)
            throw std::runtime_error("a value is missing");

        const std::string_view Token = Rest.substr(0, Length);
        Rest.remove_prefix(Length);
        return Token;
    }

    void SkipSpaces()
    {
        while (Rest.starts_with(' '))
            Rest.remove_prefix(1);
    }

    bool Accept(char Symbol)
    {
        SkipSpaces();
        if (!Rest.starts_with(Symbol))
            return false;
        Rest.remove_prefix(1);
        return true;
    }

    void Expect(char Symbol)
    {
        if (!Accept(Symbol))
            throw std::runtime_error(fmt::format("\"{}\" is missing", Symbol));
    }

    std::string_view Rest;
    const TVariables& Variables;
};

std::string Evaluate(std::string_view Expression, const TVariables& Variables)
{
    try {
        return TEvaluator(Expression, Variables).Evaluate();
    } catch (const std::runtime_error& Error) {
        throw std::runtime_error(fmt::format("{} in {{{}}}", Error.what(), Expression));
    }
}

} // namespace

std::string Interpolate(std::string_view Text, const TVariables& Variables)
{
    std::string Result;
    for (size_t Open = Text.find('{'); Open != Text.npos; Open = Text.find('{')) {
        const size_t Close = Text.find('}', Open);
        if (Close == Text.npos)
            throw std::runtime_error(fmt::format("\"}}\" is missing in \"{}\"", Text));

        Result += Text.substr(0, Open);
        Result += Evaluate(Text.substr(Open + 1, Close - Open - 1), Variables);
        Text.remove_prefix(Close + 1);
    }
    return Result += Text;
}

} // namespace Packer
