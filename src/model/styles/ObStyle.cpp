#include "model/styles/ObStyle.h"

#include "model/PropertyFunctions.h"
#include "model/styles/ObStyleAtt.h"
#include "platform/common/VCTranslate.h"
#include "platform/kernel/IClassProperty.h"

IMPLEMENT_SERIAL(ObStyle, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr const char16_t* kLabelKey = u"Label";
constexpr const char16_t* kAttributesKey = u"Atts";
constexpr const char16_t* kItemKey = u"_item";
// Factory style names are translated like other texts of templates.
constexpr int kStyleNameTranslation = 4;
} // namespace

ObStyle::ObStyle() : m_Id(VCCryptoID::GenerateId())
{
}

ObStyle::~ObStyle()
{
    DeleteAttributes();
}

void ObStyle::AddAttribute(ObStyleAtt* attribute)
{
    if (attribute)
        m_Attributes.append(attribute);
}

ObStyleAtt* ObStyle::GetAttribute(int index) const
{
    return index >= 0 && index < m_Attributes.size() ? m_Attributes[index] : nullptr;
}

void ObStyle::DeleteAttributes()
{
    for (ObStyleAtt* attribute : m_Attributes)
        delete attribute;
    m_Attributes.clear();
}

bool ObStyle::GetProperties(IClassProperty* node)
{
    m_Id.GetProperties(node);
    WriteStringProperty(node, kLabelKey, m_strLabel);
    if (!m_Attributes.isEmpty()) {
        IClassProperty* list = node->AddChild(kAttributesKey);
        for (ObStyleAtt* attribute : m_Attributes) {
            if (attribute)
                WriteObjectProperty(list, kItemKey, attribute, kWriteObjectAlways);
        }
    }
    return true;
}

bool ObStyle::SetProperties(IClassProperty* node)
{
    bool ok = m_Id.SetProperties(node);
    ReadStringProperty(node, kLabelKey, m_strLabel);
    if (IClassProperty* list = node->FindChild(kAttributesKey)) {
        DeleteAttributes();
        QVector<IClassProperty*> items;
        list->GetChildren(kItemKey, items);
        for (IClassProperty* item : items) {
            ObStyleAtt* attribute = nullptr;
            ReadObjectProperty(item, nullptr, attribute);
            // An entry that cannot be made stays as a null entry, so that
            // the others keep their places, and the read reports it.
            m_Attributes.append(attribute);
            if (!attribute)
                ok = false;
        }
    }
    VCTranslate::Translate(m_strLabel, kStyleNameTranslation);
    return ok;
}
