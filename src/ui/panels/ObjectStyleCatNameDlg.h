/*
 * Declares a name prompt that carries a document and a category chain along unchanged, for its
 * caller to read back with the name.
 */
#pragma once

#include <QVector>

#include "platform/common/VCCryptoID.h"
#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class QLineEdit;

// Names an object style category, or a sub-category below the chain
// given. OK needs a name.
class ObjectStyleCatNameDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    static constexpr UINT IDD = 20296;
    static constexpr int IDC_NAME = 24766;

    ObjectStyleCatNameDlg(DornelDoc* document, const CString& name, const QVector<VCCryptoID>& chain,
                          QWidget* parent = nullptr);
    ~ObjectStyleCatNameDlg() override;

    // Gives the initial name until OK accepts another, so after a cancel it is still the old one.
    const CString& GetName() const { return m_strName; }
    const QVector<VCCryptoID>& GetChain() const { return m_Chain; }
    DornelDoc* GetDocument() const { return m_pDocument; }
    QLineEdit* GetEdit() const { return m_pEdit; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // Not owned; the dialog only hands it back.
    DornelDoc* m_pDocument;
    CString m_strName;
    QVector<VCCryptoID> m_Chain;
    // Owned by the dialog as its Qt parent.
    QLineEdit* m_pEdit;
};
