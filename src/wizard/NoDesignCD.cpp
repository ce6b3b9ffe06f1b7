/*
 * Builds a small message dialog in code: a word-wrapped text from the string resources above a
 * single button that ends the dialog through OnOK.
 */
#include "wizard/NoDesignCD.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"

NoDesignCD::NoDesignCD(QWidget* parent) : VCResourceDialog(IDD, parent)
{
    setObjectName(QStringLiteral("NoDesignCD"));
    setWindowTitle(tr("Hints and Tips"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(LoadResStringWithPlaceholders(kMessage).ToQString(), this);
    text->setObjectName(QStringLiteral("Message"));
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(tr("Close"), QDialogButtonBox::AcceptRole);
    close->setObjectName(QString::number(IDOK));
    // The button's click goes straight to OnOK; the button box's own accepted signal stays
    // unconnected.
    connect(close, &QPushButton::clicked, this, [this] { OnOK(); });
    layout->addWidget(buttons);
}
