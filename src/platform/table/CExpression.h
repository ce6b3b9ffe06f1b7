#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/table/CRange.h"
#include "platform/table/CValue.h"

namespace Table {

// A cell formula in our own syntax: numbers ("2.5", "1e3"; never in the
// user's locale), strings in double quotes ("" for a quote), cell
// references ("B3") and blocks ("A1:C4"), the operators + - * / ^ & and
// = <> < > <= >=, parentheses, and the functions SUM, AVERAGE (or AVG),
// MIN, MAX, COUNT, IF, ROUND, ABS, AND, OR, NOT, CONCATENATE, PI, POW,
// SQRT, DEGREES, RADIANS and the trigonometric ACOS, ASIN, ATAN, COS, COSH,
// SIN, SINH, TAN, TANH. A formula text starts with '='.
class CExpression
{
public:
    // How deep operators and calls may nest; deeper formulas are errors.
    static constexpr int kMaxDepth = 200;
    // Texts longer than this are not read as formulas.
    static constexpr int kMaxLength = 8192;

    // Gives each referenced cell's value.
    using CellValues = std::function<CValue(int x, int y)>;

    // A text that is a formula: '=' and something after it.
    static bool IsExpression(const CString& text);
    // Reads the formula (with or without its '='). A formula that does not
    // read evaluates to an error.
    explicit CExpression(const CString& text);
    ~CExpression();
    CExpression(const CExpression&) = delete;
    CExpression& operator=(const CExpression&) = delete;

    bool IsValid() const { return m_error.IsEmpty(); }
    CValue Evaluate(const CellValues& values) const;
    // The cells and blocks the formula reads.
    std::vector<CRange> GetReferences() const;
    // Follows inserted (delta > 0) or deleted (delta < 0) columns or rows
    // from `position`: references move, references into deleted places
    // become errors ("#REF!"). Answers whether anything changed.
    bool Adjust(bool columns, int position, int delta);
    // The formula written back, with '='.
    CString GetText() const;

    // Shown values follow the user's current locale from here on.
    static void UpdateLocale();

    struct Node;

private:
    std::unique_ptr<Node> m_root;
    CString m_error;
    CString m_source;
};

} // namespace Table
