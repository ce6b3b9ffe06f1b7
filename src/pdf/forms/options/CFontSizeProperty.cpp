#include "pdf/forms/options/CFontSizeProperty.h"

#include <utility>

#include <QRegularExpression>

#include "platform/kernel/AttributeTable.h"
#include "platform/pdf/PdfOptionText.h"

IMPLEMENT_SERIAL(CFontSizeProperty, CStringProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CFontSizeProperty>& CFontSizeProperty::GetAttributeTable()
{
    using Self = CFontSizeProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CFontSizeProperty), &CStringProperty::GetAttributeTable());
    return table;
}

CFontSizeProperty::CFontSizeProperty(CString value) : CStringProperty(std::move(value)) {}

CFormProperty* CFontSizeProperty::Clone() const
{
    return new CFontSizeProperty(*this);
}

void CFontSizeProperty::GetKeyword(CString& out) const
{
    out = CString(u"fontsize");
}

// A number is kept with one decimal ("12" becomes "12.0", a text that is no
// number "0.0"); "Auto" in any case stays.
void CFontSizeProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    const QString& text = m_strValue.ToQString();
    if (text.compare(QStringLiteral("Auto"), Qt::CaseInsensitive) != 0) {
        static const QRegularExpression leading(QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)"));
        const QRegularExpressionMatch match = leading.match(text);
        const double size = match.hasMatch() ? match.captured(0).trimmed().toDouble() : 0.0;
        m_strValue = CString(QString::asprintf("%.1f", size));
    }
    out = PdfOptionText::Value(m_strValue);
}
