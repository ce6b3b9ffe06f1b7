/*
 * Parses a table formula into a tree of nodes, evaluates it, moves its references when rows or
 * columns come or go, and writes it back as text. The constructor runs Parser once; Evaluate,
 * GetReferences, Adjust and GetText then work on the m_root it left, which is null when parsing
 * failed, with the reason in m_error. Parser is a recursive descent with a method for each
 * precedence level, and Evaluator walks the tree, asking the caller's function for cell values.
 * Errors in a formula travel as CValue errors. Adjust changes the tree in place, so later calls
 * see the moved references.
 */
#include "platform/table/CExpression.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/kernel/CVariant.h"
#include "platform/table/CTable.h"
#include "platform/table/CTableFormatter.h"

namespace Table {

namespace {
// The parser can fail with syntax, name, nesting or, for a wrong number of arguments, value
// errors. The evaluator produces value, division, reference and number errors. Either way the user
// sees the text as the result of the cell.
const CString kErrSyntax(u"#SYNTAX!");
const CString kErrName(u"#NAME?");
const CString kErrValue(u"#VALUE!");
const CString kErrDiv(u"#DIV/0!");
const CString kErrRef(u"#REF!");
const CString kErrNum(u"#NUM!");
const CString kErrNest(u"#NEST!");

// The order matters from Eq to Ge: Eval takes every operator from Eq on as a comparison, Call
// having been handled before, and Write uses the distance from Eq as an index into its own table
// of signs. A new arithmetic operator must go before Eq, and a new comparison needs its sign at
// the same place in Write.
enum class Op { Number, String, Cell, Block, RefError, Negate, Plus, Add, Sub, Mul, Div, Pow, Concat, Eq, Ne, Lt, Gt, Le, Ge, Call };

enum class Function
{
    Sum, Average, Min, Max, Count, If, Round, Abs,
    // One number in, one out.
    Acos, Asin, Atan, Cos, Cosh, Sin, Sinh, Tan, Tanh, Sqrt, Degrees, Radians,
    And, Or, Not, Concatenate, Pi, Pow
};

struct FunctionName
{
    const char16_t* name;
    Function function;
    int minArgs;
    int maxArgs;
};
// The parser compares an upper-cased word with these names, so they must be in upper case. The
// argument limits are checked once, while parsing; Evaluator::Call then indexes args without
// looking at the size, except for the optional arguments of IF and ROUND. Lowering a minimum
// therefore means changing Call as well.
constexpr FunctionName kFunctions[] = {
    {u"SUM", Function::Sum, 1, 255},     {u"AVERAGE", Function::Average, 1, 255}, {u"MIN", Function::Min, 1, 255},
    {u"MAX", Function::Max, 1, 255},     {u"COUNT", Function::Count, 1, 255},     {u"IF", Function::If, 2, 3},
    {u"ROUND", Function::Round, 1, 2},   {u"ABS", Function::Abs, 1, 1},
    // AVG reads as AVERAGE; formulas are written back with the first name.
    {u"AVG", Function::Average, 1, 255},
    {u"ACOS", Function::Acos, 1, 1},     {u"ASIN", Function::Asin, 1, 1},     {u"ATAN", Function::Atan, 1, 1},
    {u"COS", Function::Cos, 1, 1},       {u"COSH", Function::Cosh, 1, 1},     {u"SIN", Function::Sin, 1, 1},
    {u"SINH", Function::Sinh, 1, 1},     {u"TAN", Function::Tan, 1, 1},       {u"TANH", Function::Tanh, 1, 1},
    {u"SQRT", Function::Sqrt, 1, 1},     {u"DEGREES", Function::Degrees, 1, 1},
    {u"RADIANS", Function::Radians, 1, 1},
    {u"AND", Function::And, 1, 255},     {u"OR", Function::Or, 1, 255},       {u"NOT", Function::Not, 1, 1},
    {u"CONCATENATE", Function::Concatenate, 1, 255},
    {u"PI", Function::Pi, 0, 0},         {u"POW", Function::Pow, 2, 2},
};
} // namespace

// Which fields count depends on op: number for Number, text for String, block for Cell and Block,
// function for Call. A Cell keeps its place as a block of one cell, so code that moves or collects
// references treats both alike. args owns the operands, left one first, or the arguments of a call
// in their written order.
struct CExpression::Node
{
    Op op = Op::Number;
    double number = 0;
    CString text;
    CRange block;
    Function function = Function::Sum;
    std::vector<std::unique_ptr<Node>> args;
};

namespace {

using Node = CExpression::Node;

// Reads the formula from left to right with m_i as the only position. Methods run from the loosest
// binding to the tightest: Comparison, Concat, Additive, Term, Unary, Power, Primary. Each returns
// a null node on failure, and callers must pass that null up at once, since the reason is already
// in m_error.
class Parser
{
public:
    explicit Parser(const QString& text) : m_s(text) {}

    std::unique_ptr<Node> Parse(CString& error)
    {
        // A tree alone is not success: in "1 2" Comparison returns the 1 and stops, and the unread
        // 2 makes it a syntax error. The caller must pass an empty error, because the test at the
        // end takes whatever it holds as a failure.
        auto node = Comparison();
        SkipSpace();
        if (!m_error.IsEmpty())
            error = m_error;
        else if (m_i < m_s.size())
            error = kErrSyntax;
        return error.IsEmpty() ? std::move(node) : nullptr;
    }

private:
    void SkipSpace()
    {
        while (m_i < m_s.size() && m_s[m_i].isSpace())
            ++m_i;
    }
    bool Eat(QStringView token)
    {
        // Spaces are skipped even when the token then does not match, so after a failed Eat the
        // position may still have moved, though only over spaces.
        SkipSpace();
        if (QStringView(m_s).mid(m_i).startsWith(token)) {
            m_i += token.size();
            return true;
        }
        return false;
    }
    std::unique_ptr<Node> Fail(const CString& error)
    {
        // The first error wins. The innermost method knows the real reason, and an outer one that
        // fails later must not replace it.
        if (m_error.IsEmpty())
            m_error = error;
        return nullptr;
    }
    static std::unique_ptr<Node> Make(Op op, std::unique_ptr<Node> a = nullptr, std::unique_ptr<Node> b = nullptr)
    {
        auto node = std::make_unique<Node>();
        node->op = op;
        if (a)
            node->args.push_back(std::move(a));
        if (b)
            node->args.push_back(std::move(b));
        return node;
    }
    // Every level of nesting passes here.
    struct Depth
    {
        // Counts the calls open at this moment, and the destructor takes the level back on every
        // way out, failures included. One pair of parentheses costs three levels, one each in
        // Comparison, Unary and Primary; a sign costs one. kMaxDepth thus limits the recursion,
        // not the number of brackets.
        explicit Depth(Parser& p) : parser(p) { ++parser.m_depth; }
        ~Depth() { --parser.m_depth; }
        bool TooDeep() const { return parser.m_depth > CExpression::kMaxDepth; }
        Parser& parser;
    };

    std::unique_ptr<Node> Comparison()
    {
        Depth depth(*this);
        if (depth.TooDeep())
            return Fail(kErrNest);
        auto left = Concat();
        while (left) {
            Op op;
            // The two-character signs must be tried first. If "<" came before "<=", then 1<=2
            // would lose its "<" and the right side would start with "=", a syntax error.
            if (Eat(u"<="))
                op = Op::Le;
            else if (Eat(u">="))
                op = Op::Ge;
            else if (Eat(u"<>"))
                op = Op::Ne;
            else if (Eat(u"<"))
                op = Op::Lt;
            else if (Eat(u">"))
                op = Op::Gt;
            else if (Eat(u"="))
                op = Op::Eq;
            else
                break;
            auto right = Concat();
            if (!right)
                return nullptr;
            left = Make(op, std::move(left), std::move(right));
        }
        return left;
    }
    std::unique_ptr<Node> Concat()
    {
        auto left = Additive();
        while (left && Eat(u"&")) {
            auto right = Additive();
            if (!right)
                return nullptr;
            left = Make(Op::Concat, std::move(left), std::move(right));
        }
        return left;
    }
    std::unique_ptr<Node> Additive()
    {
        auto left = Term();
        while (left) {
            Op op;
            if (Eat(u"+"))
                op = Op::Add;
            else if (Eat(u"-"))
                op = Op::Sub;
            else
                break;
            auto right = Term();
            if (!right)
                return nullptr;
            // The tree so far becomes the left operand, which groups from left to right: 10-4-3 is
            // built as (10-4)-3 and gives 3. Concat, Term and Comparison use the same loop.
            left = Make(op, std::move(left), std::move(right));
        }
        return left;
    }
    std::unique_ptr<Node> Term()
    {
        auto left = Unary();
        while (left) {
            Op op;
            if (Eat(u"*"))
                op = Op::Mul;
            else if (Eat(u"/"))
                op = Op::Div;
            else
                break;
            auto right = Unary();
            if (!right)
                return nullptr;
            left = Make(op, std::move(left), std::move(right));
        }
        return left;
    }
    // Signs bind looser than powers: -2^2 is -4.
    std::unique_ptr<Node> Unary()
    {
        Depth depth(*this);
        if (depth.TooDeep())
            return Fail(kErrNest);
        if (Eat(u"-")) {
            auto operand = Unary();
            return operand ? Make(Op::Negate, std::move(operand)) : nullptr;
        }
        if (Eat(u"+")) {
            auto operand = Unary();
            return operand ? Make(Op::Plus, std::move(operand)) : nullptr;
        }
        return Power();
    }
    // Right to left: 2^3^2 is 2^9.
    std::unique_ptr<Node> Power()
    {
        auto base = Primary();
        if (base && Eat(u"^")) {
            // The exponent is read by Unary, not Primary, for two reasons: it may carry a sign, as
            // in 2^-1, and Unary comes back to Power, which makes a chain of powers group from the
            // right.
            auto exponent = Unary();
            return exponent ? Make(Op::Pow, std::move(base), std::move(exponent)) : nullptr;
        }
        return base;
    }
    std::unique_ptr<Node> Primary()
    {
        Depth depth(*this);
        if (depth.TooDeep())
            return Fail(kErrNest);
        SkipSpace();
        if (m_i >= m_s.size())
            return Fail(kErrSyntax);
        const QChar c = m_s[m_i];
        if (Eat(u"(")) {
            auto inner = Comparison();
            if (!inner)
                return nullptr;
            if (!Eat(u")"))
                return Fail(kErrSyntax);
            return inner;
        }
        if (c == u'"')
            return StringLiteral();
        if (c.isDigit() || c == u'.')
            return NumberLiteral();
        if (c.isLetter() || c == u'#')
            return NameOrReference();
        return Fail(kErrSyntax);
    }
    std::unique_ptr<Node> StringLiteral()
    {
        QString text;
        ++m_i;
        for (;;) {
            if (m_i >= m_s.size())
                return Fail(kErrSyntax);
            if (m_s[m_i] == u'"') {
                // Two quotes in a row stand for one quote in the text, and a single one ends it.
                // Write doubles them again.
                if (m_i + 1 < m_s.size() && m_s[m_i + 1] == u'"') {
                    text += u'"';
                    m_i += 2;
                    continue;
                }
                ++m_i;
                break;
            }
            text += m_s[m_i++];
        }
        auto node = Make(Op::String);
        node->text = CString(text);
        return node;
    }
    std::unique_ptr<Node> NumberLiteral()
    {
        const qsizetype start = m_i;
        while (m_i < m_s.size() && (m_s[m_i].isDigit() && m_s[m_i].unicode() <= u'9'))
            ++m_i;
        if (m_i < m_s.size() && m_s[m_i] == u'.')
            for (++m_i; m_i < m_s.size() && m_s[m_i].isDigit() && m_s[m_i].unicode() <= u'9';)
                ++m_i;
        if (m_i < m_s.size() && (m_s[m_i] == u'e' || m_s[m_i] == u'E')) {
            // The exponent is looked at with a separate index and taken only if a digit follows.
            // In 2E+3 all of it is read and the value is 2000; in 2E the position stays before the
            // E, which is then left over as a syntax error.
            qsizetype j = m_i + 1;
            if (j < m_s.size() && (m_s[j] == u'+' || m_s[j] == u'-'))
                ++j;
            if (j < m_s.size() && m_s[j].isDigit()) {
                m_i = j;
                while (m_i < m_s.size() && m_s[m_i].isDigit() && m_s[m_i].unicode() <= u'9')
                    ++m_i;
            }
        }
        double value = 0;
        if (!CVariant(CString(m_s.mid(start, m_i - start))).ToDouble(value) || !std::isfinite(value))
            return Fail(kErrSyntax);
        auto node = Make(Op::Number);
        node->number = value;
        return node;
    }
    // A run of letters and digits: a cell, a block, a function or #REF!.
    std::unique_ptr<Node> NameOrReference()
    {
        // This must be read before the run of letters and digits, which would stop at the "#". It
        // lets a formula that Write put out after a deleted reference be parsed again into the
        // same node.
        if (Eat(u"#REF!"))
            return Make(Op::RefError);
        const qsizetype start = m_i;
        while (m_i < m_s.size() && (m_s[m_i].isLetterOrNumber()))
            ++m_i;
        const QString word = m_s.mid(start, m_i - start).toUpper();
        CPoint first;
        // A word that reads as a cell tag is a reference, whatever follows it. Only other words
        // are looked up as functions, and those need an opening parenthesis, so a bare SUM gives
        // #NAME?.
        if (CTable::ParseTag(CString(word), first)) {
            SkipSpace();
            if (m_i < m_s.size() && m_s[m_i] == u':') {
                ++m_i;
                SkipSpace();
                const qsizetype second = m_i;
                while (m_i < m_s.size() && m_s[m_i].isLetterOrNumber())
                    ++m_i;
                CPoint last;
                if (!CTable::ParseTag(CString(m_s.mid(second, m_i - second)), last))
                    return Fail(kErrSyntax);
                auto node = Make(Op::Block);
                // The corners may be typed in any order, and the block's far edges are exclusive.
                // Points (3, 4) and (1, 2) give x from 1 up to but not including 4, and y from 2
                // up to but not including 5.
                node->block = CRange(std::min(first.x, last.x), std::min(first.y, last.y),
                                     std::max(first.x, last.x) + 1, std::max(first.y, last.y) + 1);
                return node;
            }
            auto node = Make(Op::Cell);
            node->block = CRange(first);
            return node;
        }
        if (!Eat(u"("))
            return Fail(kErrName);
        const FunctionName* found = nullptr;
        for (const FunctionName& f : kFunctions)
            if (word == QStringView(f.name))
                found = &f;
        if (!found)
            return Fail(kErrName);
        auto node = Make(Op::Call);
        node->function = found->function;
        if (!Eat(u")")) {
            do {
                auto arg = Comparison();
                if (!arg)
                    return nullptr;
                node->args.push_back(std::move(arg));
            } while (Eat(u","));
            if (!Eat(u")"))
                return Fail(kErrSyntax);
        }
        // The count is checked after the closing parenthesis, so an error inside an argument is
        // reported first. IF(1) has one argument where two are needed and fails with #VALUE! for
        // the whole formula, before any evaluation.
        if (int(node->args.size()) < found->minArgs || int(node->args.size()) > found->maxArgs)
            return Fail(kErrValue);
        return node;
    }

    QString m_s;
    qsizetype m_i = 0;
    int m_depth = 0;
    CString m_error;
};

// An empty cell counts as 0 and a text counts if the formatter can read it as a number. False,
// with out not to be used, is for other texts and for errors; callers test for errors first so
// that they can pass on the original one.
bool ToNumber(const CValue& v, double& out)
{
    switch (v.GetKind()) {
    case CValue::Kind::Empty: out = 0; return true;
    case CValue::Kind::Number: out = v.GetNumber(); return true;
    case CValue::Kind::String: return CTableFormatter::ParseNumber(v.GetText(), out);
    default: return false;
    }
}

CString ToText(const CValue& v)
{
    if (v.IsNumber())
        return CTableFormatter::WriteNumber(v.GetNumber());
    return v.GetText();
}

// Overflow and undefined results come out of the math library as infinity or NaN. Turning them
// into #NUM! here keeps them from spreading through other formulas as numbers.
CValue Finite(double value)
{
    return std::isfinite(value) ? CValue::Number(value) : CValue::Error(kErrNum);
}

// x^y and POW(x, y).
CValue Power(double x, double y)
{
    // pow would give infinity here, which Finite would report as #NUM!. A zero raised to a
    // negative power is a division by zero, so it gets the same error as 1/0.
    if (x == 0 && y < 0)
        return CValue::Error(kErrDiv);
    return Finite(std::pow(x, y));
}

class Evaluator
{
public:
    explicit Evaluator(const CExpression::CellValues& values) : m_values(values) {}

    CValue Eval(const Node& n) const
    {
        switch (n.op) {
        case Op::Number: return CValue::Number(n.number);
        case Op::String: return CValue::String(n.text);
        case Op::Cell: return m_values(n.block.GetX1(), n.block.GetY1());
        // A block has no single value. Collect expands blocks itself, without calling Eval on
        // them, so A1:B2+1 or ABS(A1:B2) ends here while SUM(A1:B2) does not.
        case Op::Block: return CValue::Error(kErrValue);
        case Op::RefError: return CValue::Error(kErrRef);
        case Op::Call: return Call(n);
        default: break;
        }
        const CValue a = Eval(*n.args[0]);
        // The left error wins and the right side is then not evaluated. In 1/0+#REF! the result is
        // #DIV/0!.
        if (a.IsError())
            return a;
        if (n.op == Op::Negate || n.op == Op::Plus) {
            double x;
            if (!ToNumber(a, x))
                return CValue::Error(kErrValue);
            return CValue::Number(n.op == Op::Negate ? -x : x);
        }
        const CValue b = Eval(*n.args[1]);
        if (b.IsError())
            return b;
        if (n.op == Op::Concat)
            return CValue::String(CString(ToText(a).ToQString() + ToText(b).ToQString()));
        if (n.op >= Op::Eq)
            return Compare(n.op, a, b);
        double x, y;
        if (!ToNumber(a, x) || !ToNumber(b, y))
            return CValue::Error(kErrValue);
        switch (n.op) {
        case Op::Add: return Finite(x + y);
        case Op::Sub: return Finite(x - y);
        case Op::Mul: return Finite(x * y);
        case Op::Div: return y == 0 ? CValue::Error(kErrDiv) : Finite(x / y);
        case Op::Pow: return Power(x, y);
        default: return CValue::Error(kErrValue);
        }
    }

private:
    static CValue Compare(Op op, const CValue& a, const CValue& b)
    {
        int order;
        double x, y;
        // Errors have been returned by Eval before this point. Two values that are not texts
        // compare as numbers, with an empty one as 0, so an empty cell equals 0. Two texts compare
        // without case. In a mixed pair the text is greater whatever it contains: the text "5" is
        // not equal to the number 5, but comes after it.
        const bool numbers = !a.IsString() && !b.IsString();
        if (numbers && ToNumber(a, x) && ToNumber(b, y)) {
            order = x < y ? -1 : x > y ? 1 : 0;
        } else if (a.IsString() && b.IsString()) {
            order = a.GetText().CompareNoCase(b.GetText());
        } else {
            // Numbers sort before texts.
            order = a.IsString() ? 1 : -1;
        }
        bool result = false;
        switch (op) {
        case Op::Eq: result = order == 0; break;
        case Op::Ne: result = order != 0; break;
        case Op::Lt: result = order < 0; break;
        case Op::Gt: result = order > 0; break;
        case Op::Le: result = order <= 0; break;
        case Op::Ge: result = order >= 0; break;
        default: break;
        }
        return CValue::Number(result ? 1 : 0);
    }

    // The numbers of the arguments: blocks give their numeric cells,
    // single values must be numbers.
    bool Collect(const Node& n, std::vector<double>& numbers, CValue& error, bool countOnly) const
    {
        // The two kinds of arguments follow different rules. In a block, texts and empty cells are
        // passed over, so a text "12" in A1:A3 adds nothing to SUM. As a single argument the text
        // "12" is read as 12. With countOnly set, errors and unreadable values are skipped in
        // both, and the result is always true.
        for (const auto& arg : n.args) {
            if (arg->op == Op::Block) {
                for (int y = arg->block.GetY1(); y < arg->block.GetY2(); ++y)
                    for (int x = arg->block.GetX1(); x < arg->block.GetX2(); ++x) {
                        const CValue v = m_values(x, y);
                        if (v.IsError() && !countOnly) {
                            error = v;
                            return false;
                        }
                        if (v.IsNumber())
                            numbers.push_back(v.GetNumber());
                    }
                continue;
            }
            const CValue v = Eval(*arg);
            double d;
            // The test for an empty value is needed on its own, since ToNumber accepts it as 0.
            // Without it COUNT would count a single empty cell.
            if (v.IsError() || !ToNumber(v, d) || v.IsEmpty()) {
                if (countOnly)
                    continue;
                error = v.IsError() ? v : CValue::Error(kErrValue);
                return false;
            }
            numbers.push_back(d);
        }
        return true;
    }

    CValue Call(const Node& n) const
    {
        std::vector<double> numbers;
        CValue error;
        switch (n.function) {
        case Function::If: {
            const CValue c = Eval(*n.args[0]);
            double truth;
            if (c.IsError())
                return c;
            if (!ToNumber(c, truth))
                return CValue::Error(kErrValue);
            // Only the chosen branch is evaluated, so IF(A1=0,0,1/A1) gives 0 for a zero A1 and
            // not a division error. With no third argument a false condition gives 0.
            if (truth != 0)
                return Eval(*n.args[1]);
            return n.args.size() > 2 ? Eval(*n.args[2]) : CValue::Number(0);
        }
        case Function::Round:
        case Function::Abs: {
            const CValue v = Eval(*n.args[0]);
            double x, places = 0;
            if (v.IsError())
                return v;
            if (!ToNumber(v, x))
                return CValue::Error(kErrValue);
            if (n.function == Function::Abs)
                return CValue::Number(std::fabs(x));
            if (n.args.size() > 1) {
                const CValue p = Eval(*n.args[1]);
                if (p.IsError())
                    return p;
                if (!ToNumber(p, places))
                    return CValue::Error(kErrValue);
            }
            // Places are cut to a whole number, then limited to keep the scale within 15 powers of
            // ten either way. Negative places round before the decimal point: ROUND(1234,-2) has
            // the scale 0.01, so 12.34 becomes 12 and the result is 1200.
            places = std::clamp(std::trunc(places), -15.0, 15.0);
            const double scale = std::pow(10.0, places);
            // Halves round away from zero.
            return Finite(std::round(x * scale) / scale);
        }
        case Function::Pi:
            return CValue::Number(3.14159265358979323846);
        case Function::Acos:
        case Function::Asin:
        case Function::Atan:
        case Function::Cos:
        case Function::Cosh:
        case Function::Sin:
        case Function::Sinh:
        case Function::Tan:
        case Function::Tanh:
        case Function::Sqrt:
        case Function::Degrees:
        case Function::Radians:
        case Function::Not: {
            const CValue v = Eval(*n.args[0]);
            double x;
            if (v.IsError())
                return v;
            if (!ToNumber(v, x))
                return CValue::Error(kErrValue);
            return Unary(n.function, x);
        }
        case Function::Pow: {
            const CValue a = Eval(*n.args[0]);
            const CValue b = Eval(*n.args[1]);
            double x, y;
            if (a.IsError())
                return a;
            if (b.IsError())
                return b;
            if (!ToNumber(a, x) || !ToNumber(b, y))
                return CValue::Error(kErrValue);
            return Power(x, y);
        }
        case Function::And:
        case Function::Or: {
            if (!Collect(n, numbers, error, false))
                return error;
            // All arguments have been evaluated by now, so an error in a later one shows even if
            // an earlier one decides the answer. Over blocks without numbers AND gives 1 and OR
            // gives 0.
            const bool all = std::all_of(numbers.begin(), numbers.end(), [](double d) { return d != 0; });
            const bool any = std::any_of(numbers.begin(), numbers.end(), [](double d) { return d != 0; });
            return CValue::Number((n.function == Function::And ? all : any) ? 1 : 0);
        }
        case Function::Concatenate: {
            QString text;
            for (const auto& arg : n.args) {
                const CValue v = Eval(*arg);
                if (v.IsError())
                    return v;
                text += ToText(v).ToQString();
            }
            return CValue::String(CString(text));
        }
        case Function::Count:
            // The result can be ignored: with countOnly, Collect skips what it cannot count and
            // never sets the error.
            Collect(n, numbers, error, true);
            return CValue::Number(double(numbers.size()));
        default: break;
        }
        if (!Collect(n, numbers, error, false))
            return error;
        double result = 0;
        switch (n.function) {
        case Function::Sum:
        case Function::Average:
            for (double d : numbers)
                result += d;
            if (n.function == Function::Average) {
                // Without numbers an average would divide by zero, so it is reported as such,
                // while SUM, MIN and MAX give 0.
                if (numbers.empty())
                    return CValue::Error(kErrDiv);
                result /= double(numbers.size());
            }
            return Finite(result);
        case Function::Min:
        case Function::Max:
            if (numbers.empty())
                return CValue::Number(0);
            result = numbers[0];
            for (double d : numbers)
                result = n.function == Function::Min ? std::min(result, d) : std::max(result, d);
            return CValue::Number(result);
        default: return CValue::Error(kErrValue);
        }
    }

    // Outside a function's domain (ACOS(2), SQRT(-1)) the value is #NUM!.
    static CValue Unary(Function function, double x)
    {
        constexpr double kPi = 3.14159265358979323846;
        switch (function) {
        case Function::Acos: return Finite(std::acos(x));
        case Function::Asin: return Finite(std::asin(x));
        case Function::Atan: return Finite(std::atan(x));
        case Function::Cos: return Finite(std::cos(x));
        case Function::Cosh: return Finite(std::cosh(x));
        case Function::Sin: return Finite(std::sin(x));
        case Function::Sinh: return Finite(std::sinh(x));
        case Function::Tan: return Finite(std::tan(x));
        case Function::Tanh: return Finite(std::tanh(x));
        case Function::Sqrt: return Finite(std::sqrt(x));
        case Function::Degrees: return Finite(x * 180 / kPi);
        case Function::Radians: return Finite(x * kPi / 180);
        case Function::Not: return CValue::Number(x == 0 ? 1 : 0);
        default: return CValue::Error(kErrValue);
        }
    }

    // Held by reference, so the caller's function must outlive the Evaluator. Evaluate creates one
    // for a single call, which satisfies this.
    const CExpression::CellValues& m_values;
};

// Lists references in reading order, without removing duplicates: A1+A1 gives two entries. Both
// branches of an IF are included, whichever would be evaluated, and references already turned into
// #REF! are not.
void CollectReferences(const Node& n, std::vector<CRange>& out)
{
    if (n.op == Op::Cell || n.op == Op::Block)
        out.push_back(n.block);
    for (const auto& arg : n.args)
        CollectReferences(*arg, out);
}

// Moves one coordinate range [a, b) for the change; false when all of it
// was deleted.
bool AdjustSpan(int& a, int& b, int position, int delta)
{
    // The edges use different tests because b is exclusive. For [2, 5), inserting 2 at position 3
    // widens it to [2, 7), at 2 moves it whole to [4, 7), and at 5 leaves it alone, since the new
    // lines come after its last one.
    if (delta > 0) {
        if (a >= position)
            a += delta;
        if (b > position)
            b += delta;
        return true;
    }
    // Here delta is negative and the deleted lines are [position, end). Edges past them move back,
    // and edges among them fall to position. Deleting 2 at position 3 sets end to 5: [4, 8)
    // becomes [3, 6), [2, 5) becomes [2, 3), and [3, 5) shrinks to nothing, which is reported as
    // false.
    const int end = position - delta;
    auto move = [&](int v) { return v >= end ? v + delta : v > position ? position : v; };
    const int na = move(a), nb = move(b);
    if (nb <= na)
        return false;
    a = na;
    b = nb;
    return true;
}

bool AdjustNode(Node& n, bool columns, int position, int delta)
{
    bool changed = false;
    if (n.op == Op::Cell || n.op == Op::Block) {
        int a = columns ? n.block.GetX1() : n.block.GetY1();
        int b = columns ? n.block.GetX2() : n.block.GetY2();
        const CRange old = n.block;
        // The change of op cannot be undone by a later insert, because RefError nodes are no
        // longer adjusted. To get the reference back, the formula has to be parsed again from its
        // earlier text.
        if (!AdjustSpan(a, b, position, delta)) {
            n.op = Op::RefError;
            return true;
        }
        if (columns)
            n.block = CRange(a, n.block.GetY1(), b, n.block.GetY2());
        else
            n.block = CRange(n.block.GetX1(), a, n.block.GetX2(), b);
        return !(old == n.block);
    }
    // The recursive call stands before "|| changed" on purpose. The other way round, the first
    // changed argument would stop the rest from being adjusted, and A1+B1 could end up half moved.
    for (auto& arg : n.args)
        changed = AdjustNode(*arg, columns, position, delta) || changed;
    return changed;
}

// Must follow the parser's order of methods, loosest first, or Write would leave out parentheses
// that the parser needs. Anything that is complete in itself, such as a number, a reference or a
// call, gets the highest rank and is never wrapped.
int Precedence(Op op)
{
    switch (op) {
    case Op::Eq: case Op::Ne: case Op::Lt: case Op::Gt: case Op::Le: case Op::Ge: return 1;
    case Op::Concat: return 2;
    case Op::Add: case Op::Sub: return 3;
    case Op::Mul: case Op::Div: return 4;
    case Op::Negate: case Op::Plus: return 5;
    case Op::Pow: return 6;
    default: return 7;
    }
}

QString Write(const Node& n)
{
    static const char16_t* const ops[] = {u"=", u"<>", u"<", u">", u"<=", u">="};
    auto sub = [&](const Node& child, bool right) {
        // Parentheses are not kept in the tree, so they are put back where the grouping needs
        // them. (1+2)*3 wraps the sum because it binds looser than the product. 1-(2-3) wraps the
        // right side and (2^3)^2 the left one, as equal ranks would otherwise regroup. Signs pass
        // their operand as a right side, so a double minus is written -(-1).
        const int mine = Precedence(n.op), theirs = Precedence(child.op);
        // Powers group right to left, the others left to right.
        const bool wrap = theirs < mine || (theirs == mine && (n.op == Op::Pow ? !right : right));
        return wrap ? u'(' + Write(child) + u')' : Write(child);
    };
    switch (n.op) {
    case Op::Number: return CTableFormatter::WriteNumber(n.number).ToQString();
    case Op::String: return u'"' + QString(n.text.ToQString()).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
    case Op::Cell:
    case Op::Block: return CTable::GetTag(n.block).ToQString();
    case Op::RefError: return QStringLiteral("#REF!");
    case Op::Negate: return u'-' + sub(*n.args[0], true);
    case Op::Plus: return u'+' + sub(*n.args[0], true);
    case Op::Call: {
        QString text;
        // Stops at the first entry with this function, so an alias in kFunctions must stand after
        // the name that should be written.
        for (const FunctionName& f : kFunctions)
            if (f.function == n.function) {
                text = QString::fromUtf16(f.name);
                break;
            }
        text += u'(';
        for (size_t i = 0; i < n.args.size(); ++i)
            text += (i ? QStringLiteral(",") : QString()) + Write(*n.args[i]);
        return text + u')';
    }
    default: break;
    }
    QString op;
    switch (n.op) {
    case Op::Add: op = u"+"_qs; break;
    case Op::Sub: op = u"-"_qs; break;
    case Op::Mul: op = u"*"_qs; break;
    case Op::Div: op = u"/"_qs; break;
    case Op::Pow: op = u"^"_qs; break;
    case Op::Concat: op = u"&"_qs; break;
    default: op = QString::fromUtf16(ops[int(n.op) - int(Op::Eq)]); break;
    }
    return sub(*n.args[0], false) + op + sub(*n.args[1], true);
}

} // namespace

bool CExpression::IsExpression(const CString& text)
{
    // A lone "=" is ordinary text, not a formula.
    return text.GetLength() > 1 && text[0] == u'=';
}

CExpression::CExpression(const CString& text) : m_source(text)
{
    // The leading "=" is optional and does not count towards kMaxLength. A body over the limit is
    // refused before the parser sees it, and m_root stays null.
    QString body = text.ToQString();
    if (body.startsWith(u'='))
        body.remove(0, 1);
    if (body.size() > kMaxLength) {
        m_error = kErrSyntax;
        return;
    }
    m_root = Parser(body).Parse(m_error);
    if (!m_root && m_error.IsEmpty())
        m_error = kErrSyntax;
}

// Node is complete only in this source, so the tree has to be destroyed from here.
CExpression::~CExpression() = default;

CValue CExpression::Evaluate(const CellValues& values) const
{
    // A formula that could not be parsed evaluates to its parse error, without asking for any
    // cell.
    if (!m_root)
        return CValue::Error(m_error);
    return Evaluator(values).Eval(*m_root);
}

std::vector<CRange> CExpression::GetReferences() const
{
    std::vector<CRange> out;
    if (m_root)
        CollectReferences(*m_root, out);
    return out;
}

bool CExpression::Adjust(bool columns, int position, int delta)
{
    // A positive delta inserts and a negative one deletes, at position, in columns or rows. True
    // means that at least one reference changed, so any text taken from GetText before is out of
    // date. A formula that failed to parse has no references to move and gives false.
    return m_root && delta != 0 && AdjustNode(*m_root, columns, position, delta);
}

CString CExpression::GetText() const
{
    // Without a tree the source is returned as typed, so a mistyped formula is not lost. Otherwise
    // the text is built anew from the tree: extra spaces and needless parentheses of the source
    // are gone, even if Adjust was never called.
    if (!m_root)
        return m_source;
    return CString(u'=' + Write(*m_root));
}

void CExpression::UpdateLocale()
{
    CTableFormatter::UpdateLocale();
}

} // namespace Table
