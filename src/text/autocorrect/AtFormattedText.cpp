#include "text/autocorrect/AtFormattedText.h"

#include "platform/common/files/VCFF.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "platform/story/transfer/CExportFormat.h"
#include "platform/story/transfer/CImportFormatIClassProperty.h"
#include "settings/SettingsArchive.h"

IMPLEMENT_SERIAL(AtFormattedText, VCObject, 0)

namespace {
constexpr const char16_t* kBufferKey = u"Buffer";
}

bool AtFormattedText::SetFromSelection(const Story::CSelection& selection)
{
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
    int schema = 0;
    VCFF::SerializeSchema(ar, schema);
    if (ar.IsStoring())
        SettingsArchive::WriteBlob(ar, m_buffer);
    else
        m_buffer = SettingsArchive::ReadBlob(ar);
}

bool AtFormattedText::GetProperties(IClassProperty* node)
{
    if (!m_buffer.isEmpty())
        Kernel::Props::WriteString(node, kBufferKey, CString(QString::fromLatin1(m_buffer.toBase64())));
    return true;
}

bool AtFormattedText::SetProperties(IClassProperty* node)
{
    CString text;
    if (!Kernel::Props::ReadString(node, kBufferKey, text))
        return false;
    const auto decoded = QByteArray::fromBase64Encoding(text.ToQString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return false;
    m_buffer = *decoded;
    return true;
}
