/*
 * Reads and checks the time and sound inputs shared by the slide show's dialogs. A check returns
 * true when the caller may go on; otherwise it has already told or asked the user and selected the
 * text to correct.
 */
#include "pdf/ui/SlideshowInputs.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>

#include "platform/common/ResourceStrings.h"
#include "platform/common/VCFileDialog.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/VUIDlgUtils.h"
#include "platform/ui/services/MessageBoxService.h"

double SlideshowInputs::LeadingNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? QLocale::c().toDouble(match.captured(0).trimmed()) : 0.0;
}

CString SlideshowInputs::TimeText(float seconds)
{
    CString text;
    text.Format(u"%g", double(seconds));
    return text;
}

bool SlideshowInputs::CheckTime(QComboBox& time, const QString& accepted)
{
    const QString text = time.currentText();
    // Narrower than LeadingNumber: only the first character is tested, so "5 sec" passes while
    // ".5", "-1" and " 5" are refused.
    if ((!accepted.isEmpty() && text == accepted) || (!text.isEmpty() && text.at(0).isDigit()))
        return true;
    VUIDlgUtils::InvalidInput(&time, IDS_ENTER_A_NUMBER);
    if (time.lineEdit())
        time.lineEdit()->selectAll();
    return false;
}

bool SlideshowInputs::CheckMedia(QLineEdit& media, QWidget* parent)
{
    const QString path = media.text();
    // An empty path means no sound and passes without a question; a folder does not count as a
    // file.
    if (path.isEmpty() || QFileInfo(path).isFile())
        return true;
    if (MessageBoxService::Show(IDS_MEDIA_INVALID, MB_YESNO | MB_ICONQUESTION, parent) == IDYES)
        return true;
    media.setFocus();
    media.selectAll();
    return false;
}

void SlideshowInputs::BrowseSound(QLineEdit& media)
{
    VCFileDialog dialog(true, CString(), CString(), OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                        LoadResString(IDS_SOUND_FILTER));
    if (dialog.DoModal() == IDOK)
        media.setText(dialog.GetPathName().ToQString());
}
