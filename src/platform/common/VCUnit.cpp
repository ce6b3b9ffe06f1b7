/*
 * Converts lengths between unit kinds by way of inches, and keeps the rate of the document units
 * and the display precision of each kind for the whole program. The rate sits in an atomic and the
 * precisions in a map under a mutex. A length stores its kind and not the rate, so a rate changed
 * through SetupTable also applies to later conversions of document-unit lengths that already
 * exist.
 */
#include "platform/common/VCUnit.h"

#include "platform/common/ResourceStrings.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <mutex>

namespace {

// A factor of zero, negative or not finite would make every conversion
// meaningless; such a unit counts as factor 1.
double UsableFactor(double factor)
{
    return std::isfinite(factor) && factor > 0 ? factor : 1.0;
}

std::atomic<double> g_appUpi{72000.0};

std::mutex g_precisionMutex;
std::map<int, VCUnit::Precision> g_precisions;

} // namespace

double VCUnit::GetAppUpi()
{
    return g_appUpi.load();
}

void VCUnit::SetupTable(double appUnitsPerInch)
{
    if (std::isfinite(appUnitsPerInch) && appUnitsPerInch > 0)
        g_appUpi.store(appUnitsPerInch);
}

void VCUnit::SetPrecision(int unitType, bool flag, int decimals, double step)
{
    // Settings are brought into range before they are stored: 12 decimals become 10, and a step of
    // 0 or NaN becomes 1.
    const Precision precision{flag, std::clamp(decimals, 0, 10), std::isfinite(step) && step > 0 ? step : 1.0};
    std::lock_guard lock(g_precisionMutex);
    g_precisions[unitType] = precision;
}

VCUnit::Precision VCUnit::GetPrecision(int unitType)
{
    std::lock_guard lock(g_precisionMutex);
    // Looked up with find, not operator[], so that asking about a kind adds no entry.
    const auto found = g_precisions.find(unitType);
    return found != g_precisions.end() ? found->second : Precision{};
}

VCUnit::VCUnit(double value, int unitType, double factor)
    : m_dValue(value), m_nType(unitType), m_dFactor(UsableFactor(factor))
{
}

double VCUnit::GetUnitsPerInch(int unitType)
{
    switch (unitType) {
    case Centimetres:
        return 2.54;
    case Inches:
        return 1.0;
    case Millimetres:
        return 25.4;
    case Points:
        return 72.0;
    case Pixels:
        return 96.0;
    default:
        return GetAppUpi();
    }
}

double VCUnit::GetValue(int unitType, double factor) const
{
    // For 2.54 centimetres with factor 1 this gives 1 inch, and the next line makes 1 * 72 / 1 =
    // 72 points of it.
    const double inches = m_dValue * m_dFactor / GetUnitsPerInch(m_nType);
    return inches * GetUnitsPerInch(unitType) / UsableFactor(factor);
}

VCUnit VCUnit::Convert(int unitType) const
{
    return VCUnit(GetValue(unitType, 1.0), unitType, 1.0);
}

CString VCUnit::GetLongName(int unitType)
{
    // The names are the texts of the unit commands, one after the other.
    constexpr UINT kUnitNames = 51000;
    if (unitType < Centimetres || unitType > Pixels)
        return CString();
    return LoadResString(kUnitNames + UINT(unitType));
}

bool VCUnit::ParseUnits(const QString& text, int bareUnitType, VCUnit& unit)
{
    static const QRegularExpression form(QStringLiteral("^\\s*([-+]?[0-9.,]+)\\s*(pt|in|cm|mm|px)?\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return false;
    bool ok = false;
    double number = QLocale().toDouble(match.captured(1), &ok);
    // Text the user's locale refuses gets a second reading with the C locale. The pattern lets
    // through text such as "1.2.3", so this reading can fail too.
    if (!ok)
        number = QLocale::c().toDouble(match.captured(1), &ok);
    if (!ok || !std::isfinite(number))
        return false;
    // Without a suffix this is empty and matches no name below, so bareUnitType is taken.
    const QString suffix = match.captured(2).toLower();
    const int kind = suffix == u"in"   ? Inches
                     : suffix == u"cm" ? Centimetres
                     : suffix == u"mm" ? Millimetres
                     : suffix == u"px" ? Pixels
                     : suffix == u"pt" ? Points
                                       : bareUnitType;
    unit = VCUnit(number, kind);
    return true;
}
