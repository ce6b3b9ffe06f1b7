/*
 * Builds a two-part widget for a bar and shows a privately owned colour on its face. A click on
 * the face goes to Execute, a click on the arrow to Flyout, which stores a chosen colour, notifies
 * the bar and asks the parent to redraw. OnRedraw turns FaceImage into the icon.
 */
#include "ui/controls/DNColourToolbarFlyout.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QToolButton>

#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/FillPaint.h"
#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "ui/controls/FillSwatchFlyout.h"

DNColourToolbarFlyout::~DNColourToolbarFlyout() = default;

void DNColourToolbarFlyout::SetColour(const VorelGDI::CColour* colour)
{
    // The clone is made before reset frees the old colour, so the pointer from GetColour may be
    // passed back in.
    m_pColour.reset(colour ? colour->Clone() : nullptr);
}

QWidget* DNColourToolbarFlyout::CreateWidget(QWidget* parent)
{
    auto* widget = new QWidget(parent);
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pFace = new QToolButton(widget);
    m_pFace->setObjectName(QStringLiteral("face"));
    m_pFace->setAutoRaise(true);
    m_pFace->setIconSize(QSize(kCellSide, kCellSide));
    m_pArrow = new QToolButton(widget);
    m_pArrow->setObjectName(QStringLiteral("arrow"));
    m_pArrow->setAutoRaise(true);
    m_pArrow->setArrowType(Qt::DownArrow);
    m_pArrow->setFixedWidth(kCellSide - 4);
    layout->addWidget(m_pFace);
    layout->addWidget(m_pArrow);
    // The widget is the context of both connections, so they end when it is destroyed.
    QObject::connect(m_pFace, &QToolButton::clicked, widget, [this] { Execute(); });
    QObject::connect(m_pArrow, &QToolButton::clicked, widget, [this] { Flyout(); });
    SetWidget(widget);
    // Gives the face its first icon; it has to follow the creation of m_pFace, without which
    // OnRedraw does nothing.
    OnRedraw();
    return widget;
}

bool DNColourToolbarFlyout::Flyout()
{
    if (!m_pDocument)
        return false;
    QWidget* bar = GetParent() ? GetParent()->GetWidget() : nullptr;
    QWidget* button = GetWidget();
    // The point just under the button's lower left corner, in screen coordinates.
    const QPoint at = button ? button->mapToGlobal(QPoint(0, button->height())) : QPoint();
    FillSwatchFlyout flyout(m_pDocument, 1, 1, 1, 0, 0);
    flyout.Init(GetID(), CRect(0, 0, kFlyoutSide, kFlyoutSide), bar, m_pColour.get());
    if (!flyout.TrackFlyout(at.x(), at.y(), bar) || !flyout.GetChosenColour())
        return false;
    // Cloned while the local flyout still exists, and stored before Notify so that a handler
    // calling GetColour gets the new colour.
    SetColour(flyout.GetChosenColour());
    Notify(kNotifyColourChosen);
    RedrawParent();
    return true;
}

QImage DNColourToolbarFlyout::FaceImage(const QPalette& palette) const
{
    if (!GetParent() || GetParent()->GetType() != CXTPCommandBar::Type::Toolbar)
        return QImage();
    QImage face(kCellSide, kCellSide, QImage::Format_ARGB32);
    face.fill(palette.color(QPalette::Dark));
    QPainter painter(&face);
    // Leaves a one-pixel border: 14 by 14 inside the 16-pixel face.
    painter.fillRect(QRect(1, 1, kCellSide - 2, kCellSide - 2),
                     m_pColour ? VorelGDI::PaintColourOfWord(m_pColour->GetRGB()) : palette.color(QPalette::Button));
    return face;
}

void DNColourToolbarFlyout::OnRedraw()
{
    if (!m_pFace)
        return;
    const QImage face = FaceImage(m_pFace->palette());
    // A null image, as on a bar that is not a toolbar, clears the icon.
    m_pFace->setIcon(face.isNull() ? QIcon() : QIcon(QPixmap::fromImage(face)));
}
