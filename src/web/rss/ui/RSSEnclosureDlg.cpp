/*
 * Adds a file size and a MIME type to the base dialog's choice between a URL and a local file. The
 * overrides here hook into the base: they add rows, react to a changed choice or a box being left,
 * and store the extra values for whichever source was taken. The MIME box is filled from the
 * extension of the current source when that is known, and what it then shows is what the dialog
 * returns.
 */
#include "web/rss/ui/RSSEnclosureDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/common/VCFileDialog.h"
#include "platform/common/files/VCFileName.h"
#include "web/export/text/HtmlTextHelpers.h"

namespace
{
const RSSMediaLinkDlg::Texts kTexts{u"RSS PodCast Enclosure", u"Select the media file for this episode of your podcast:",
                                    u"Enter URL of media file", u"Choose media file from my hard disk",
                                    u"RSSEnclosureUrlHistory%d",
                                    u"RSSEnclosureFileHistory%d"};

// Suggestions for the MIME box; the empty first entry lets the type be cleared.
const char16_t* const kMimeTypes[] = {u"",          u"audio/mpeg", u"audio/x-m4a", u"audio/x-ms-wma",
                                      u"video/avi", u"video/quicktime", u"video/mp4", u"video/mpeg",
                                      u"video/x-m4v", u"video/x-ms-wmv", u"application/pdf"};
} // namespace

RSSEnclosureDlg::RSSEnclosureDlg(DornelDoc* document, const Hyperlink* link, DWORD fileSize,
                                 const CString& mimeType, QWidget* parent)
    : RSSMediaLinkDlg(IDD, kTexts, document, link, parent), m_nFileSize(fileSize), m_strMimeType(mimeType)
{
    setObjectName(QStringLiteral("RSSEnclosureDlg"));
}

DWORD RSSEnclosureDlg::ParseSize(const QString& text)
{
    // Text that is not a plain number, and a number too large for 32 bits, both give 0: "12 KB"
    // and "4294967296" do, while " 4294967295 " is accepted after trimming.
    bool ok = false;
    const qulonglong value = text.trimmed().toULongLong(&ok);
    return ok && value <= 0xFFFFFFFFull ? DWORD(value) : 0;
}

BOOL RSSEnclosureDlg::OnInitDialog()
{
    if (!RSSMediaLinkDlg::OnInitDialog())
        return FALSE;
    for (const char16_t* type : kMimeTypes)
        m_pMime->addItem(QString::fromUtf16(type));
    // The stored type goes in before OnChoiceChanged runs below, so a known extension replaces it
    // and an unknown one leaves it standing.
    m_pMime->setCurrentText(m_strMimeType.ToQString());
    if (GetUrlBox()->currentText().isEmpty())
        GetUrlBox()->setCurrentText(QStringLiteral("http://"));
    // An unknown size of 0 is shown as an empty box, which ParseSize reads back as 0.
    if (GetUrlRadio()->isChecked() && m_nFileSize != 0)
        m_pSize->setText(QString::number(m_nFileSize));
    OnChoiceChanged();
    return TRUE;
}

void RSSEnclosureDlg::AddAddressRows(QVBoxLayout& layout)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("File size (bytes):"), this));
    m_pSize = new QLineEdit(this);
    m_pSize->setObjectName(QString::number(IDC_SIZE));
    row->addWidget(m_pSize);
    layout.addLayout(row);
}

void RSSEnclosureDlg::AddTrailingRows(QVBoxLayout& layout)
{
    layout.addWidget(new QLabel(QStringLiteral("MIME type of media file:"), this));
    m_pMime = new QComboBox(this);
    m_pMime->setObjectName(QString::number(IDC_MIME));
    m_pMime->setEditable(true);
    layout.addWidget(m_pMime);
}

void RSSEnclosureDlg::OnChoiceChanged()
{
    DeriveMimeType();
    UpdateControls();
    // The size is typed for a URL alone; for a local file the box is disabled and OnFileTaken
    // ignores its text.
    m_pSize->setEnabled(GetUrlRadio()->isChecked());
}

void RSSEnclosureDlg::OnBoxLeft()
{
    DeriveMimeType();
}

void RSSEnclosureDlg::DeriveMimeType()
{
    QString extension;
    if (GetUrlRadio()->isChecked())
    {
        const QString url = GetUrlBox()->currentText();
        const qsizetype dot = url.lastIndexOf(u'.');
        if (dot < 0)
            return;
        extension = url.mid(dot + 1);
    }
    else
    {
        extension = VCFileName::GetExtension(CString(GetFileBox()->currentText())).ToQString();
    }
    if (extension.isEmpty())
        return;
    bool found = false;
    // The extension is lowercased before the lookup, so "show.MP3" is looked up as "mp3".
    const CString type = GetMimeTypeForExtension(CString(extension.toLower()), &found);
    if (found)
        m_pMime->setCurrentText(type.ToQString());
}

void RSSEnclosureDlg::AddBrowseFilters(VCFileDialog& dialog) const
{
    // This list is the audio and video lists below combined, so a new extension has to be added in
    // both places.
    dialog.AddFilter(CString(u"All Media Files"),
                     CString(u"*.mp3;*.m4a;*.wma;*.wav;*.aac;*.ogg;*.avi;*.mov;*.mp4;*.mpg;*.mpeg;*.m4v;*.wmv"));
    dialog.AddFilter(CString(u"All Audio Files"), CString(u"*.mp3;*.m4a;*.wma;*.wav;*.aac;*.ogg"));
    dialog.AddFilter(CString(u"All Video Files"), CString(u"*.avi;*.mov;*.mp4;*.mpg;*.mpeg;*.m4v;*.wmv"));
    dialog.AddFilter(CString(u"PDF Files"), CString(u"*.pdf"));
    dialog.AddFilter(CString(u"All Files"), CString(u"*.*"));
}

void RSSEnclosureDlg::OnAddressTaken()
{
    m_nFileSize = ParseSize(m_pSize->text());
    m_strMimeType = CString(m_pMime->currentText());
}

void RSSEnclosureDlg::OnFileTaken()
{
    // Any number left in the disabled size box belongs to a URL and is not taken over.
    m_nFileSize = 0;
    m_strMimeType = CString(m_pMime->currentText());
}
