#pragma once

// Helpers shared by the archive and property forms of the geometry classes.

#include <vector>

#include "platform/mfc/CPoint.h"
#include "platform/mfc/CString.h"

class CArchive;
class PropertyExchange;

namespace GeomFormat {
// The version word that leads the archive form of curves, poly-curves,
// polygon sets and outlines.
constexpr WORD kVersion = 1;

void WriteVersion(CArchive& ar);
// Throws CArchiveException::badSchema for a version this code cannot read.
void ReadVersion(CArchive& ar);
// A count bounded by what the archive still holds (ReadCount) and by int.
int ReadCount(CArchive& ar, unsigned minElementSize);

// "x,y x,y ..." in decimal, without the user's locale.
CString FormatPoints(const CPoint* points, int count);
// False for anything that is not that form with 32-bit coordinates.
bool ParsePoints(const CString& text, std::vector<CPoint>& out);
// "n n n ..." in decimal.
CString FormatNumbers(const std::vector<int>& numbers);
// False for anything that is not whole numbers in [minValue, maxValue].
bool ParseNumbers(const CString& text, long long minValue, long long maxValue, std::vector<int>& out);

// The points or numbers as one text value in either direction of a property
// pass: written when the owner holds content (or the pass writes all),
// refused when the stored text is not that form; a missing key leaves the
// list as it is.
bool ExchangePoints(PropertyExchange& ex, const CString& key, std::vector<CPoint>& points, bool hasContent);
bool ExchangeNumbers(PropertyExchange& ex, const CString& key, std::vector<int>& numbers, bool hasContent,
                     long long minValue, long long maxValue);
} // namespace GeomFormat
