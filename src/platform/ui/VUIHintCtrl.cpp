/*
 * Shows a hint as rich text, aligned to the top left and built from one plain string.
 */
#include "platform/ui/VUIHintCtrl.h"

VUIHintCtrl::VUIHintCtrl(QWidget* parent) : VUIWrappedLabel(parent)
{
    setTextFormat(Qt::RichText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

VUIHintCtrl::~VUIHintCtrl() = default;

void VUIHintCtrl::SetHintText(const QString& text)
{
    m_text = text;
    const qsizetype breakAt = text.indexOf(u'\n');
    const QString heading = breakAt < 0 ? text : text.left(breakAt);
    const QString body = breakAt < 0 ? QString() : text.mid(breakAt + 1);
    // Both parts are escaped because the label reads rich text, where a "<" in the hint would
    // start a tag.
    setText(QStringLiteral("<b>%1</b><br>%2").arg(heading.toHtmlEscaped(), body.toHtmlEscaped()));
}
