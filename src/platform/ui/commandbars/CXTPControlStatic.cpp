/*
 * Shows the caption in a centred label and notifies the target each time the pointer enters it.
 * SetText stores the caption whether or not a label exists, so a label made later starts with the
 * latest text.
 */
#include "platform/ui/commandbars/CXTPControlStatic.h"

#include <QEnterEvent>
#include <QLabel>

#include <functional>

namespace {

// A label that says when the pointer comes onto it.
class PointedLabel : public QLabel
{
public:
    PointedLabel(const QString& text, QWidget* parent, std::function<void()> pointed)
        : QLabel(text, parent), m_pointed(std::move(pointed))
    {
    }

protected:
    void enterEvent(QEnterEvent* event) override
    {
        QLabel::enterEvent(event);
        m_pointed();
    }

private:
    std::function<void()> m_pointed;
};

} // namespace

QWidget* CXTPControlStatic::CreateWidget(QWidget* parent)
{
    if (GetWidget())
        return GetWidget();
    auto* label = new PointedLabel(GetCaption(), parent, [this] { Notify(kNotifyPointed); });
    label->setObjectName(QStringLiteral("static-%1").arg(GetID()));
    label->setAlignment(Qt::AlignCenter);
    // A width of 0 fixes nothing and leaves the size to the layout.
    if (m_nWidth > 0)
        label->setFixedWidth(m_nWidth);
    SetWidget(label);
    return label;
}

void CXTPControlStatic::SetText(const QString& text)
{
    SetCaption(text);
    if (auto* label = qobject_cast<QLabel*>(GetWidget()))
        label->setText(text);
}
