/*
 * Builds the label and edit box that the parameter editors share and watches the edit's mouse and
 * focus events. The edit is created here but not laid out; each derived class adds it to the
 * layout in its own way.
 */
#include "wizard/CLogoParamElementDlg.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "wizard/CLogoParamsChildInterface.h"

CLogoParamElementDlg::CLogoParamElementDlg(const LogoParam& param, CLogoParamsChildInterface* owner,
                                           QWidget* parent)
    : QWidget(parent), m_param(param), m_pOwner(owner)
{
    m_pLabel = new QLabel(param.GetName().ToQString() + QLatin1Char(':'), this);
    m_pLabel->setObjectName(QStringLiteral("24315"));
    m_pEdit = new QLineEdit(this);
    m_pEdit->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(m_pLabel);
}

CLogoParamElementDlg::~CLogoParamElementDlg() = default;

bool CLogoParamElementDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pEdit) {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // Done on release, since the press has by then placed the caret. Returning true keeps
            // the release from the edit itself.
            m_pEdit->setFocus();
            m_pEdit->selectAll();
            return true;
        }
        // Falls through to the base, so the edit still handles its focus event.
        if (event->type() == QEvent::FocusIn)
            emit WantsToBeSeen(this);
    }
    return QWidget::eventFilter(watched, event);
}

void CLogoParamElementDlg::TellOwner()
{
    if (m_pOwner)
        m_pOwner->ParamsChanged();
}
