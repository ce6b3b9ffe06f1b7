/*
 * Runs the frame around a set of pages of which one shows at a time. A derived dialog hands over
 * its pages with SetPages, calls BuildLayout to place them and then ShowKind to make the page, the
 * list and the Edit button follow m_nKind. User input goes back to the derived class through
 * OnKindChanged and OnEdit.
 */
#include "dialogs/object/FillKindDialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogButtons.h"
#include "ui/AppFillTableBitmap.h"

// The category is noted at construction, before any browsing can change it, for RestoreCategory.
FillKindDialog::FillKindDialog(DornelDoc* document, UINT templateId, QWidget* parent)
    : VCResourceDialog(templateId, parent), m_pDocument(document),
      m_strStartCategory(GetAppFillTableBitmap().GetCurrentCategory())
{
}

FillKindDialog::~FillKindDialog() = default;

void FillKindDialog::BuildLayout(const std::vector<UINT>& kindTexts, UINT typeId, UINT frameId, UINT editId)
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    m_pType = new QComboBox(this);
    m_pType->setObjectName(QString::number(typeId));
    for (const UINT text : kindTexts)
        m_pType->addItem(LoadResString(text).ToQString());
    auto* typeLabel = new QLabel(QStringLiteral("&Type:"), this);
    typeLabel->setBuddy(m_pType);
    top->addWidget(typeLabel);
    top->addWidget(m_pType, 1);
    m_pEdit = new QPushButton(QStringLiteral("&Edit"), this);
    m_pEdit->setObjectName(QString::number(editId));
    top->addWidget(m_pEdit);
    layout->addLayout(top);
    // The pages share one place.
    auto* frame = new QWidget(this);
    frame->setObjectName(QString::number(frameId));
    auto* pages = new QVBoxLayout(frame);
    pages->setContentsMargins(0, 0, 0, 0);
    // Only pages already given to SetPages are placed; later ones would not be part of the layout.
    for (QWidget* page : m_pages) {
        page->setParent(frame);
        pages->addWidget(page);
    }
    layout->addWidget(frame, 1);
    layout->addWidget(MakeOkCancelButtons(*this));
    // QComboBox sends activated only for a choice by the user, so the selection made in ShowKind
    // does not come back as OnKindChanged.
    connect(m_pType, QOverload<int>::of(&QComboBox::activated), this,
            [this](int kind) { OnKindChanged(kind); });
    connect(m_pEdit, &QPushButton::clicked, this, [this] { OnEdit(); });
}

void FillKindDialog::ShowKind()
{
    // A kind with no page of its own matches no index, so every page is hidden.
    for (size_t i = 0; i < m_pages.size(); ++i)
        m_pages[i]->setVisible(int(i) == m_nKind);
    if (m_pType) {
        const QSignalBlocker quiet(m_pType);
        m_pType->setCurrentIndex(m_nKind);
    }
    if (m_pEdit)
        m_pEdit->setEnabled(CanEdit(m_nKind));
}

CRect FillKindDialog::BoundsFor(const CRect& solidBox, const CRect& gradientBox) const
{
    switch (m_nKind) {
    case Bitmap:
        // A bitmap has no box of its own from a page, so it gets a fixed square.
        return CRect(0, 0, 1000, 1000);
    case Gradient:
        return gradientBox;
    case Solid:
        return solidBox;
    default:
        return CRect();
    }
}

void FillKindDialog::RestoreCategory()
{
    // With no category at the start there is nothing to return to, and the table keeps what was
    // loaded last.
    if (!m_strStartCategory.IsEmpty())
        GetAppFillTableBitmap().LoadFolder(m_strStartCategory, false);
}
