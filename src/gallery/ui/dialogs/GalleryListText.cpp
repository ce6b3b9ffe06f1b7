/*
 * Keeps the last import folder in the user settings and converts rotations, captions and typed
 * numbers between their text and value. The functions share no state: each folder call looks the
 * settings up anew and copes with there being none.
 */
#include "gallery/ui/dialogs/GalleryListText.h"

#include <QDir>
#include <QRegularExpression>

#include <array>
#include <limits>

#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"

namespace GalleryListText {

namespace {

// Null when there is no application registry, so both callers test the result before use.
VCRegistry* UserSettings()
{
    VCAppRegistry* app = VCAppRegistry::Instance();
    return app ? app->GetRegistry(0) : nullptr;
}

} // namespace

CString GetImportFolder()
{
    VCRegistry* settings = UserSettings();
    return settings ? settings->GetString(LoadResString(IDS_IMPORT_EXPORT_SECTION), CString(kImportDirKey))
                    : CString();
}

void SetImportFolder(const CString& folder)
{
    if (VCRegistry* settings = UserSettings())
        settings->Set(LoadResString(IDS_IMPORT_EXPORT_SECTION), CString(kImportDirKey),
                      CString(QDir::cleanPath(folder.ToQString())));
}

CString RotationText(int rotation)
{
    // The string ids do not run in the order of the rotations: one quarter turn takes 5136, not
    // 5134.
    static constexpr std::array<UINT, 4> kTexts{5133, 5136, 5134, 5135};
    return rotation >= 0 && rotation < 4 ? LoadResString(kTexts[std::size_t(rotation)]) : CString();
}

CString WithoutTagMarks(const CString& text)
{
    QString s = text.ToQString();
    s.remove(QStringLiteral("<|"));
    s.remove(QStringLiteral("|>"));
    return CString(s);
}

Number ReadNumber(const CString& text)
{
    const QString s = text.ToQString();
    Number number;
    // As a C library read: an optional sign, then the digits there are.
    qsizetype at = 0;
    const bool negative = s.startsWith(u'-');
    if (negative)
        ++at;
    qint64 value = 0;
    qsizetype digits = 0;
    while (at < s.size() && s[at].isDigit() && s[at].unicode() < 128) {
        // Capped after each digit, so a long text cannot overflow: "-99999999999" reads
        // -2147483647.
        value = std::min<qint64>(value * 10 + (s[at].unicode() - u'0'), std::numeric_limits<int>::max());
        ++at;
        ++digits;
    }
    number.value = int(negative ? -value : value);
    if (s.isEmpty() || s == QStringLiteral("-") || s == QStringLiteral("0"))
        return number;
    // "12ab" reads 12 and "007" reads 7, but neither may stay as typed.
    static const QRegularExpression plain(QStringLiteral("^-?[1-9][0-9]*$"));
    number.keepsText = plain.match(s).hasMatch();
    return number;
}

} // namespace GalleryListText
