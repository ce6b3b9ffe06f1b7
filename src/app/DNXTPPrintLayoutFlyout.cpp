/*
 * Shows a tool button that opens a page-grid flyout when pressed. The press runs OnSetPopup(true)
 * and then OnSetPopup(false), with m_bOpened keeping a second opening out in between. The flyout
 * starts in the page mode read from the document, which has to be set beforehand or nothing opens.
 */
#include "app/DNXTPPrintLayoutFlyout.h"

#include <QPointer>
#include <QToolButton>

#include "document/DornelDoc.h"
#include "model/docmodel/DocModel.h"
#include "platform/ui/commandbars/CommandIcons.h"
#include "ui/DNPrintLayoutFlyout.h"

DNXTPPrintLayoutFlyout::DNXTPPrintLayoutFlyout(UINT id, CXTPCommandBar* parent) : CXTPControlPopup(id, parent)
{
}

// Defined here, where DNPrintLayoutFlyout is a complete type, as the unique_ptr needs that to
// delete it.
DNXTPPrintLayoutFlyout::~DNXTPPrintLayoutFlyout() = default;

int DNXTPPrintLayoutFlyout::PageModeOf(DornelDoc* document)
{
    const DocModel* model = document ? document->GetDocModel() : nullptr;
    // No document, no model and pages that do not face all count as single pages.
    if (!model || !model->IsFacing())
        return DNPrintLayoutFlyout::kSinglePages;
    return model->IsVertical() ? DNPrintLayoutFlyout::kFacingAbove : DNPrintLayoutFlyout::kFacingSideBySide;
}

void DNXTPPrintLayoutFlyout::OnSetPopup(bool popup)
{
    if (!popup) {
        m_bOpened = false;
        return;
    }
    if (m_bOpened)
        return;
    m_bOpened = true;
    if (!GetParent() || !m_pDocument)
        return;
    // Replaces the flyout of the last opening, so a pointer from GetFlyout does not outlive the
    // next one.
    m_pFlyout = std::make_unique<DNPrintLayoutFlyout>(kPageIconBitmap, PageModeOf(m_pDocument));
    m_pFlyout->SetGridLimits(kLargestRows, kLargestColumns);
    QRect anchor;
    QWidget* owner = nullptr;
    // Without a button the flyout is still shown, with an empty anchor and no owner.
    if (QToolButton* button = GetButton()) {
        anchor = QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
        owner = button->window();
    }
    m_pFlyout->Show(kChoiceId, anchor, owner);
}

QWidget* DNXTPPrintLayoutFlyout::CreateWidget(QWidget* parent)
{
    if (GetWidget())
        return GetWidget();
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("flyout-%1").arg(GetID()));
    button->setAutoRaise(true);
    button->setIcon(CommandIcons::Icon(GetID()));
    SetButton(button);
    SetWidget(button);
    // The flyout opens on the press, so that a drag carries on into it.
    QObject::connect(button, &QToolButton::pressed, button, [this, guard = QPointer<QToolButton>(button)] {
        OnSetPopup(true);
        OnSetPopup(false);
        // The open flyout held the pointer, so the button never saw its
        // release: it would stay drawn pressed.
        if (guard)
            guard->setDown(false);
    });
    return button;
}
