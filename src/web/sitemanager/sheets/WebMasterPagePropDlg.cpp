/*
 * Collects the name and page size of the master pages passed to AddMaster, shows them for editing
 * and reads the result back. AddMaster has to run before the page is built, because OnInitDialog
 * fills the edits from the collected fields. ReadSize later writes the edits into those same
 * fields, and SizeFor merges them with each master's own size. Width and height have separate
 * mixed flags, so one may differ between masters while the other is shared.
 */
#include "web/sitemanager/sheets/WebMasterPagePropDlg.h"

#include <QFormLayout>
#include <QLineEdit>

#include <cmath>

#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "platform/common/VCUnit.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"

// The document's page dimensions are the starting size for a new master; the first AddMaster call
// replaces them.
WebMasterPagePropDlg::WebMasterPagePropDlg(DornelDoc* document) : CPropertyPage(IDD), m_pDocument(document)
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Master Page");
    if (document && document->GetDocModel()) {
        const CSize size = document->GetDocModel()->GetPageDimensions();
        m_nWidth = int(size.cx);
        m_nHeight = int(size.cy);
    }
}

void WebMasterPagePropDlg::AddMaster(Spread* master)
{
    if (!master || !m_pDocument)
        return;
    const CSize size = master->GetFirstPageSize();
    // Only the first master sets the size, the later ones are compared with it. Widths 600, 600
    // and 800 leave m_nWidth at 600 and set the mixed flag at the third, and the flag then stays
    // set.
    if (m_nMasters == 0) {
        m_nWidth = int(size.cx);
        m_nHeight = int(size.cy);
    } else {
        m_bWidthMixed = m_bWidthMixed || size.cx != m_nWidth;
        m_bHeightMixed = m_bHeightMixed || size.cy != m_nHeight;
    }
    // The last master added is the one whose name is shown.
    m_strName = master->GetMasterSpreadName();
    if (DocModel* model = m_pDocument->GetDocModel())
        m_strCode = model->GetMasterPageName(m_pDocument->GetMasterIndex(master), false);
    ++m_nMasters;
}

BOOL WebMasterPagePropDlg::OnInitDialog()
{
    m_bFilling = true;
    if (m_strName.IsEmpty())
        m_strName = CString(u"Master");
    // With no master added, the code asked for is the one at the index just past the last master:
    // with two masters (0 and 1) it asks for 2.
    if (m_strCode.IsEmpty() && m_pDocument && m_pDocument->GetDocModel())
        m_strCode = m_pDocument->GetDocModel()->GetMasterPageName(m_pDocument->GetMasterSpreadCount(), false);
    auto* form = new QFormLayout(this);
    m_pName = new QLineEdit(m_strName.ToQString(), this);
    m_pName->setObjectName(QString::number(IDC_NAME));
    form->addRow(QStringLiteral("Name:"), m_pName);
    m_pId = new QLineEdit(this);
    m_pId->setObjectName(QString::number(IDC_ID));
    m_pId->setReadOnly(true);
    m_pId->setEnabled(false);
    form->addRow(QStringLiteral("ID:"), m_pId);
    m_pWidth = new VUIUnitSpinningEdit(this);
    m_pWidth->setObjectName(QString::number(IDC_WIDTH));
    // The limit is the largest int divided by 750 units per pixel, so that a value converted to
    // units still fits m_nWidth.
    m_pWidth->SetUnitRange(0, 2147483647.0 / 750, VCUnit::Pixels);
    m_pHeight = new VUIUnitSpinningEdit(this);
    m_pHeight->setObjectName(QString::number(IDC_HEIGHT));
    m_pHeight->SetUnitRange(0, 2147483647.0 / 750, VCUnit::Pixels);
    form->addRow(QStringLiteral("&Width:"), m_pWidth);
    form->addRow(QStringLiteral("&Height:"), m_pHeight);
    if (m_bWidthMixed)
        m_pWidth->SetIndeterminate();
    else
        m_pWidth->SetValue(m_nWidth);
    if (m_bHeightMixed)
        m_pHeight->SetIndeterminate();
    else
        m_pHeight->SetValue(m_nHeight);
    // Called once by hand, as textChanged is connected only after the name has been set.
    auto showId = [this] { m_pId->setText(m_pName->text() + QLatin1Char(' ') + m_strCode.ToQString()); };
    showId();
    connect(m_pName, &QLineEdit::textChanged, this, [this, showId] {
        showId();
        m_bChanged = true;
    });
    connect(m_pWidth, &QLineEdit::textEdited, this, [this] { m_bChanged = true; });
    connect(m_pHeight, &QLineEdit::textEdited, this, [this] { m_bChanged = true; });
    connect(m_pWidth, &VUIUnitSpinningEdit::valueChanged, this, [this] {
        if (!m_bFilling)
            m_bChanged = true;
    });
    connect(m_pHeight, &VUIUnitSpinningEdit::valueChanged, this, [this] {
        if (!m_bFilling)
            m_bChanged = true;
    });
    m_bFilling = false;
    return TRUE;
}

// An edit that yields no value makes its dimension mixed and leaves the old number in place, which
// SizeFor then ignores.
void WebMasterPagePropDlg::ReadSize()
{
    double value = 0;
    m_bWidthMixed = !m_pWidth->GetValue(value);
    if (!m_bWidthMixed)
        m_nWidth = int(std::lround(value));
    m_bHeightMixed = !m_pHeight->GetValue(value);
    if (!m_bHeightMixed)
        m_nHeight = int(std::lround(value));
}

// Leaving the page is never refused: an edit without a value is allowed here and means that each
// master keeps its own size.
BOOL WebMasterPagePropDlg::OnKillActive()
{
    if (m_pWidth)
        ReadSize();
    return TRUE;
}

void WebMasterPagePropDlg::OnOK()
{
    // A page that was never built has no edits, so the collected values stand.
    if (!m_pName)
        return;
    m_strName = CString(m_pName->text());
    ReadSize();
}

// With 600 entered for the width and a mixed height, a master of 800 by 900 gets 600 by 900.
// Without a master the page's own fields are the base.
CSize WebMasterPagePropDlg::SizeFor(Spread* master) const
{
    CSize size = master ? master->GetFirstPageSize() : CSize(m_nWidth, m_nHeight);
    if (!m_bWidthMixed)
        size.cx = m_nWidth;
    if (!m_bHeightMixed)
        size.cy = m_nHeight;
    return size;
}
