#pragma once

#include "platform/common/VCTree.h"
#include "platform/mfc/CString.h"

class WizardXmlNode;

namespace Wizard {

class CWizardTemplateVisitor;

// Status of reading a catalogue element: 0 read, negative failed.
constexpr int kXmlRead = 0;
// The general failure (E_FAIL): a wrong element name, an empty embedded
// fragment.
constexpr int kXmlFailure = int(0x80004005u);

// A node of a design-template catalogue: categories, templates and what
// templates carry. Categories and templates are found by Name.
class CWizardTemplateObject : public VCTree<CWizardTemplateObject>
{
public:
    CWizardTemplateObject() = default;
    ~CWizardTemplateObject() override = default;

    // The five common fields; never the children.
    virtual void CopyValues(const CWizardTemplateObject& other);
    virtual int ReadXml(const WizardXmlNode& element);
    virtual int Accept(CWizardTemplateVisitor& visitor);
    // Null for the common node.
    virtual const char16_t* GetXmlElementName() const { return nullptr; }

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    const CString& GetLabel() const { return m_strLabel; }
    void SetLabel(const CString& label) { m_strLabel = label; }
    bool GetVisible() const { return m_bVisible; }
    void SetVisible(bool visible) { m_bVisible = visible; }
    bool GetSort() const { return m_bSort; }
    // 0 or 1 as set; 2 is the enclosing category's value.
    int GetLogo() const { return m_nLogo; }

protected:
    // The element's name against the class's, then the common attributes.
    int ReadCommon(const WizardXmlNode& element);

private:
    CString m_strName;
    CString m_strLabel;
    bool m_bVisible = true;
    bool m_bSort = true;
    int m_nLogo = 2;
};

} // namespace Wizard
