/*
 * Lets the user pick one of seven HTML tags for a paragraph; the row number in the list is the
 * attribute value itself. Reading the attributes only stores that number, activating the page
 * selects its row, a user's pick updates it, and writing puts it back.
 */
#include "dialogs/text/PFOptionsHtml.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "platform/story/atts/CParaAttsFlat.h"

namespace {

enum : UINT
{
    IDD_HTML = 20334,
    IDC_TAG_LIST = 27013,
};

} // namespace

PFOptionsHtml::PFOptionsHtml(DornelDoc* document, TextStyleOptionsManager* dialog)
    : TextStylesOptionsManagerPage(document, IDD_HTML, dialog)
{
}

BOOL PFOptionsHtml::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Preferred HTML Tag:"), this), 0, Qt::AlignTop);
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QString::number(IDC_TAG_LIST));
    // The order is the stored value: 0 is the plain paragraph, 1 to 6 the heading levels.
    for (const char* tag : {"<P>", "<H1>", "<H2>", "<H3>", "<H4>", "<H5>", "<H6>"})
        m_pList->addItem(QString::fromLatin1(tag));
    row->addWidget(m_pList, 1);
    layout->addLayout(row);
    auto* note = new QLabel(QStringLiteral("This tag will be used to mark paragraphs as they are exported to HTML, "
                                           "where possible. It may help search engines understand which parts of "
                                           "the text are most important for indexing."),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addStretch(1);
    // Row -1 means no selection, so it must not replace the stored number.
    connect(m_pList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            m_nIndex = row;
    });
    return TRUE;
}

void PFOptionsHtml::ReadParaAtts(const Story::CParaAttsFlat& atts)
{
    m_nIndex = atts.Get(Story::ParaInt::HtmlTag);
}

void PFOptionsHtml::WriteParaAtts(Story::CParaAttsFlat& atts)
{
    atts.Set(Story::ParaInt::HtmlTag, m_nIndex);
}

BOOL PFOptionsHtml::OnSetActive()
{
    // A stored value outside the list selects nothing and is kept.
    if (m_pList) {
        // With seven rows, a stored 9 selects row -1, and WriteParaAtts still writes 9 unless the
        // user picks a tag.
        const QSignalBlocker quiet(m_pList);
        m_pList->setCurrentRow(m_nIndex >= 0 && m_nIndex < m_pList->count() ? m_nIndex : -1);
    }
    return TRUE;
}
