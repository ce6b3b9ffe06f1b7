#pragma once

#include "platform/mfc/CString.h"
#include "platform/table/CValue.h"

#include <memory>

class PropertyExchange;

namespace Table {

// How a cell shows a number. A pattern is written with '0' for a digit
// always shown, '#' for one shown when needed, ',' in the whole part for
// grouping, '.' before the places and '%' for per cent; "¤" stands for
// the user's currency symbol; other characters before and after the
// number are shown as they stand ("$#,##0.00", "0.#%", "#,##").
class CTableFormat
{
public:
    enum Type : int
    {
        Currency = 0,
        Number = 1,
        Percent = 2
    };
    // Automatic places: as many as the number needs.
    static constexpr int kAutoPlaces = -1;
    static constexpr int kMaxPlaces = 15;

    CTableFormat() = default;
    // A pattern; with `autoPlaces` numbers show the places they need
    // whatever the pattern says.
    explicit CTableFormat(const CString& pattern, bool autoPlaces = false);
    // A format of a type: places fixed or kAutoPlaces, and for automatic
    // places the most to show.
    CTableFormat(Type type, int places, int maxPlaces = 10);

    CTableFormat* Clone() const { return new CTableFormat(*this); }
    // The value as the cell shows it, in the user's locale.
    CString GetString(const CValue& value) const;
    const CString& GetPattern() const { return m_pattern; }
    // Places shown, kAutoPlaces for as many as needed up to the second
    // count.
    int GetDecimalPlaces() const { return m_nPlaces; }
    void SetDecimalPlaces(int places);
    // Both counts as stored (the second at least the first unless automatic).
    void SetPlaces(int places, int secondPlaces);
    int GetSecondPlaces() const { return m_nSecondPlaces; }
    bool operator==(const CTableFormat& other) const = default;

private:
    void ReadPattern(bool autoPlaces);

    CString m_pattern;
    // What the pattern says.
    CString m_prefix;
    CString m_suffix;
    bool m_bGrouping = false;
    bool m_bPercent = false;
    int m_nPlaces = 0;
    int m_nSecondPlaces = 0;
    int m_nMinWhole = 1;
};

// A cell's or a cell style's number format as three keys: whether there is
// one, its pattern and its places when they differ from the pattern's.
// Loading replaces format (null for none) only when the keys are valid.
bool ExchangeNumberFormat(PropertyExchange& ex, std::unique_ptr<CTableFormat>& format);

} // namespace Table
