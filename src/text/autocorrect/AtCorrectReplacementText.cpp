#include "text/autocorrect/AtCorrectReplacementText.h"

#include "platform/common/files/VCFF.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "platform/story/transfer/CExportFormat.h"

IMPLEMENT_SERIAL(AtCorrectReplacementText, VCObject, 0)

namespace {

constexpr const char16_t* kTypeNames[] = {u"None", u"NormalText", u"FormattedText", u"FormattedNormalText"};
constexpr const char16_t* kTypeKey = u"TextType";
constexpr const char16_t* kTextKey = u"StringText";
constexpr const char16_t* kSymbolKey = u"SymbolName";
constexpr const char16_t* kFormattedKey = u"FormattedText";

} // namespace

AtCorrectReplacementText::AtCorrectReplacementText(const CString& text) : m_type(NormalText), m_strText(text) {}

AtCorrectReplacementText::AtCorrectReplacementText(const Story::CSelection& selection)
{
    SetFromSelection(selection);
}

void AtCorrectReplacementText::SetText(const CString& text, bool plain)
{
    if (m_type == None)
        m_type = plain ? NormalText : FormattedNormalText;
    m_strText = text;
}

void AtCorrectReplacementText::SetFromSelection(const Story::CSelection& selection)
{
    if (m_type == None)
        m_type = FormattedText;
    m_formatted.SetFromSelection(selection);
    Kernel::CPtr<Story::CStory> copy = Story::CExportFormat::CopySelectedText(selection);
    m_strText = copy ? copy->GetText() : CString();
}

bool AtCorrectReplacementText::operator==(const AtCorrectReplacementText& other) const
{
    return m_type == other.m_type && m_strText == other.m_strText && m_formatted == other.m_formatted &&
           m_strSymbolName == other.m_strSymbolName;
}

CString AtCorrectReplacementText::GetTypeName(TextType type)
{
    const int index = int(type);
    return CString(index >= 0 && index < int(std::size(kTypeNames)) ? kTypeNames[index] : kTypeNames[NormalText]);
}

AtCorrectReplacementText::TextType AtCorrectReplacementText::GetTypeByName(const CString& name)
{
    for (int i = 0; i < int(std::size(kTypeNames)); ++i)
        if (name == CString(kTypeNames[i]))
            return TextType(i);
    return NormalText;
}

void AtCorrectReplacementText::Serialize(CArchive& ar)
{
    int schema = 0;
    VCFF::SerializeSchema(ar, schema);
    if (ar.IsStoring()) {
        ar << LONG(m_type) << m_strText << m_strSymbolName;
    } else {
        LONG type = 0;
        ar >> type >> m_strText >> m_strSymbolName;
        m_type = type >= None && type <= FormattedNormalText ? TextType(type) : NormalText;
    }
    m_formatted.Serialize(ar);
}

bool AtCorrectReplacementText::GetProperties(IClassProperty* node)
{
    if (node->WritesAllValues() || m_type != NormalText)
        Kernel::Props::WriteString(node, kTypeKey, GetTypeName(m_type));
    Kernel::Props::WriteString(node, kTextKey, m_strText);
    Kernel::Props::WriteString(node, kSymbolKey, m_strSymbolName);
    if (!m_formatted.IsEmpty())
        Kernel::Props::WriteObject(node, kFormattedKey, &m_formatted);
    return true;
}

bool AtCorrectReplacementText::SetProperties(IClassProperty* node)
{
    CString typeName;
    Kernel::Props::ReadString(node, kTypeKey, typeName);
    m_type = GetTypeByName(typeName);
    if (!Kernel::Props::ReadString(node, kTextKey, m_strText) ||
        !Kernel::Props::ReadString(node, kSymbolKey, m_strSymbolName))
        return false;
    bool found = false;
    std::unique_ptr<AtFormattedText> formatted =
        Kernel::Props::ReadOwnedObject<AtFormattedText>(node, kFormattedKey, found);
    m_formatted = formatted ? *formatted : AtFormattedText();
    return !found || formatted != nullptr;
}
