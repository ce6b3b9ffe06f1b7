/*
 * Keeps a bitmap's new width, height and percentage in step while the user types. A keystroke
 * reaches OnEditChange, which notes the field and restarts a one-shot timer; OnTimer then derives
 * one factor from that field and the initial size and writes the three edits back through
 * WriteControls. OnOK runs a waiting update first and closes only when ReadControls accepts the
 * result.
 */
#include "dialogs/resources/ResizeImageDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "dialogs/resources/ResourceInputs.h"
#include "platform/ui/services/DialogButtons.h"

namespace {
constexpr int kMinPixels = 10;
constexpr int kMaxPixels = 10000;
} // namespace

ResizeImageDlg::ResizeImageDlg(int width, int height, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_nInitialWidth(width), m_nInitialHeight(height), m_nWidth(width),
      m_nHeight(height)
{
    setWindowTitle(QStringLiteral("Resize Image"));
    auto* layout = new QGridLayout(this);
    const auto edit = [this](UINT id) {
        auto* made = new QLineEdit(this);
        made->setObjectName(QString::number(id));
        return made;
    };
    m_pWidth = edit(IDC_WIDTH);
    m_pHeight = edit(IDC_HEIGHT);
    m_pScale = edit(IDC_SCALE);
    layout->addWidget(new QLabel(QStringLiteral("Size:"), this), 0, 0);
    layout->addWidget(m_pWidth, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("x"), this), 0, 2);
    layout->addWidget(m_pHeight, 0, 3);
    layout->addWidget(new QLabel(QStringLiteral("pix"), this), 0, 4);
    layout->addWidget(new QLabel(QStringLiteral("Scale:"), this), 1, 0);
    layout->addWidget(m_pScale, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("%"), this), 1, 2);
    layout->addWidget(MakeOkCancelButtons(*this), 2, 0, 1, 5);
    m_pTimer = new QTimer(this);
    m_pTimer->setSingleShot(true);
    connect(m_pTimer, &QTimer::timeout, this, [this] { OnTimer(); });
    connect(m_pWidth, &QLineEdit::textChanged, this, [this] { OnEditChange(0); });
    connect(m_pHeight, &QLineEdit::textChanged, this, [this] { OnEditChange(1); });
    connect(m_pScale, &QLineEdit::textChanged, this, [this] { OnEditChange(2); });
}

BOOL ResizeImageDlg::OnInitDialog()
{
    WriteControls();
    return TRUE;
}

bool ResizeImageDlg::IsUpdatePending() const
{
    return m_pTimer->isActive();
}

void ResizeImageDlg::OnEditChange(int field)
{
    if (m_bWriting)
        return;
    // Starting again from zero makes the update run once typing has paused for kUpdateDelay, not
    // after each keystroke.
    m_pTimer->stop();
    m_nLastEdited = field;
    m_pTimer->start(kUpdateDelay);
}

bool ResizeImageDlg::ReadControls()
{
    // The && chain stops at the first bad field, so one message appears; fields read before it
    // take their new values and the rest stay as they were.
    int width = int(m_nWidth), height = int(m_nHeight);
    const bool ok = ReadIntInRange(m_pWidth, kMinPixels, kMaxPixels, width) &&
                    ReadIntInRange(m_pHeight, kMinPixels, kMaxPixels, height) &&
                    ReadIntInRange(m_pScale, 1, 1000, m_nScale);
    m_nWidth = width;
    m_nHeight = height;
    return ok;
}

void ResizeImageDlg::WriteControls()
{
    // setText emits textChanged, so without this flag the dialog's own writes would restart the
    // timer and change the last edited field.
    m_bWriting = true;
    m_pWidth->setText(QString::number(m_nWidth));
    m_pHeight->setText(QString::number(m_nHeight));
    m_pScale->setText(QString::number(m_nScale));
    m_bWriting = false;
}

void ResizeImageDlg::OnTimer()
{
    m_pTimer->stop();
    ReadControls();
    // An out-of-range entry was refused by the read; the factor comes from
    // the text as typed, held to a tenth of a per cent up to ten times.
    const auto typed = [](QLineEdit* edit, double fallback) {
        bool ok = false;
        const double value = edit->text().trimmed().toDouble(&ok);
        return ok ? value : fallback;
    };
    double factor = 1;
    if (m_nLastEdited == 0 && m_nInitialWidth > 0)
        factor = typed(m_pWidth, double(m_nWidth)) / m_nInitialWidth;
    else if (m_nLastEdited == 1 && m_nInitialHeight > 0)
        factor = typed(m_pHeight, double(m_nHeight)) / m_nInitialHeight;
    else if (m_nLastEdited == 2)
        factor = typed(m_pScale, double(m_nScale)) / 100.0;
    // The limits are 1 and 1000 per cent, the same range that ReadControls accepts for the scale.
    if (factor <= 0.01)
        factor = 0.01;
    else if (factor >= 10)
        factor = 10;
    // The conversions cut off fractions. From 300 x 200, a typed width of 450 gives factor 1.5, so
    // 450 x 300 at 150 per cent.
    m_nWidth = long(factor * m_nInitialWidth);
    m_nHeight = long(factor * m_nInitialHeight);
    m_nScale = int(factor * 100);
    WriteControls();
}

void ResizeImageDlg::OnOK()
{
    // A size typed just before OK is made proportional first, so that the
    // picture is never resampled out of proportion.
    if (m_pTimer->isActive())
        OnTimer();
    // The proportional result can itself leave the range: 300 x 20 at 25 per cent gives 75 x 5,
    // and the height of 5 keeps the dialog open.
    if (!ReadControls())
        return;
    VCResourceDialog::OnOK();
}
