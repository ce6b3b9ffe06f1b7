#pragma once

#include <QVector>

#include "platform/common/VCCryptoID.h"
#include "platform/common/VCObject.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/CRefCount.h"
#include "platform/mfc/CString.h"

class ObStyleAtt;

// A named, reusable set of object attributes, shared by the objects that
// follow it (held through Kernel::CPtr; it goes with its last reference).
// A style is known across documents by its id. One record may stand for
// "no style": objects given it hold no style at all.
class ObStyle : public VCObject, public Kernel::CRefCount
{
    DECLARE_SERIAL(ObStyle)

public:
    // Empty, with a newly generated id.
    ObStyle();
    ObStyle(const ObStyle&) = delete;
    ObStyle& operator=(const ObStyle&) = delete;
    ~ObStyle() override;

    const VCCryptoID& GetId() const { return m_Id; }
    void SetId(const VCCryptoID& id) { m_Id = id; }
    const CString& GetLabel() const { return m_strLabel; }
    void SetLabel(const CString& label) { m_strLabel = label; }

    bool IsNoStyle() const { return m_bNoStyle; }
    void SetNoStyle(bool noStyle) { m_bNoStyle = noStyle; }

    // Takes the attribute; null does nothing.
    void AddAttribute(ObStyleAtt* attribute);
    int GetAttributeCount() const { return static_cast<int>(m_Attributes.size()); }
    ObStyleAtt* GetAttribute(int index) const;
    void DeleteAttributes();

    // The style's label and id ("Label", then the id's own keys).
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    QVector<ObStyleAtt*> m_Attributes;
    CString m_strLabel;
    VCCryptoID m_Id;
    bool m_bNoStyle = false;
};

using ObStylePtr = Kernel::CPtr<ObStyle>;
