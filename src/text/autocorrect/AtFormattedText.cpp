/*
 * Keeps formatted text as opaque bytes and converts between those bytes and a story.
 * SetFromSelection copies the selected text into a story of its own and writes that out as the
 * buffer; ReadStory turns such bytes back into a story. A single attribute table describes the
 * buffer, and both the archive path and the property path go through it, so a change to the table
 * changes both stored forms.
 */
#include "text/autocorrect/AtFormattedText.h"

#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "platform/story/transfer/CExportFormat.h"
#include "platform/story/transfer/CImportFormatIClassProperty.h"
#include "settings/SettingsArchive.h"

IMPLEMENT_SERIAL(AtFormattedText, VCObject, 0)

namespace {

// Bytes as base64 text in the property form, left out when there are none;
// a read without them, or of text that is not base64, is refused. The
// archive holds their size and the bytes.
struct Base64Bytes : Attr::PlainValue<QByteArray>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, QByteArray& value, const QByteArray&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            if (!value.isEmpty())
                Kernel::Props::WriteString(node, key, CString(QString::fromLatin1(value.toBase64())));
            return true;
        }
        CString text;
        if (!Kernel::Props::ReadString(node, key, text))
            return false;
        // The abort option makes a single bad character fail the whole decode; the default would
        // skip it and yield different bytes.
        const auto decoded =
            QByteArray::fromBase64Encoding(text.ToQString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return false;
        // Assigned only once decoding has succeeded, so a refused read leaves the caller's value
        // as it was.
        value = *decoded;
        return true;
    }
    void Serialize(CArchive& ar, QByteArray& value) const
    {
        if (ar.IsStoring())
            SettingsArchive::WriteBlob(ar, value);
        else
            value = SettingsArchive::ReadBlob(ar);
    }
    // Appending non-empty text makes the result differ from the default whatever that is: "ab"
    // with seed 1 gives "abother1".
    QByteArray Other(const QByteArray& def, int seed) const { return def + "other" + QByteArray::number(seed); }
};

} // namespace

const AttributeTable<AtFormattedText>& AtFormattedText::GetAttributeTable()
{
    using namespace Attr;
    using Self = AtFormattedText;
    // Built on the first call and then shared by all instances, as the table holds member pointers
    // and no object's data.
    static const AttributeTable<Self> table(RUNTIME_CLASS(AtFormattedText), nullptr,
                                            Field(&Self::m_buffer, u"Buffer", Base64Bytes{}, QByteArray(), Stored));
    return table;
}

bool AtFormattedText::SetFromSelection(const Story::CSelection& selection)
{
    // Emptied before the copy is tried, so a failure cannot leave the bytes of an earlier
    // selection behind.
    m_buffer.clear();
    Kernel::CPtr<Story::CStory> copy = Story::CExportFormat::CopySelectedText(selection);
    if (!copy)
        return false;
    m_buffer = Story::CImportFormatIClassProperty::Write(*copy);
    return !m_buffer.isEmpty();
}

Kernel::CPtr<Story::CStory> AtFormattedText::ReadStory(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return nullptr;
    return Story::CImportFormatIClassProperty::Read(bytes);
}

void AtFormattedText::Serialize(CArchive& ar)
{
    // A read takes whatever schema it finds: there has only ever been one.
    int schema = 0;
    // The schema number precedes the attributes in both directions; moving this call would make
    // archives already written read out of step.
    VCFF::SerializeSchema(ar, schema);
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}

bool AtFormattedText::GetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Store);
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

bool AtFormattedText::SetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Load);
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
