/*
 * Lets the user compose a caption format from free text and tag keys, and shows it expanded for an
 * example picture. OnInitDialog fills the tag list and the format history; from then on every edit
 * leads to UpdatePreview, which expands a copy of the text. OnAddTag puts the chosen key in at the
 * position the format box remembers. OnOK stores the format in the member and the history, and the
 * mode in a value shared by the whole run, and GetResult hands both out.
 */
#include "gallery/ui/dialogs/CGalleryTagDlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

#include "gallery/albums/IImageTag.h"
#include "gallery/albums/IImageTagList.h"
#include "gallery/objects/ExpandTagPlaceholders.h"
#include "gallery/ui/dialogs/CTagFormatCombo.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/VUIDlgUtils.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"

namespace {

enum : UINT
{
    IDS_WEB_SECTION = 4880,
};

// OnInitDialog and OnOK must use the same section and pattern, or a format saved on OK would not
// be found the next time.
constexpr const char16_t* kTagHistory = u"GalleryTags%d";

// FillTagList offers these keys even when the example picture lacks them or there is no example at
// all.
constexpr std::array<const char16_t*, 13> kStandardKeys{
    u"Exif.Image.ImageDescription",
    u"Exif.Image.XPComment",
    u"Exif.Image.XPKeywords",
    u"Exif.Image.XPSubject",
    u"Exif.Image.XPTitle",
    u"Exif.Photo.UserComment",
    u"Iptc.Application2.Caption",
    u"Iptc.Application2.Category",
    u"Iptc.Application2.Headline",
    u"Iptc.Application2.Keywords",
    u"Iptc.Application2.LocationName",
    u"Iptc.Application2.RasterizedCaption",
    u"Iptc.Application2.Subject",
};

// Inserts keeping the box's entries in order of their texts.
void AddSorted(QComboBox& box, const QString& text, const QString& key)
{
    // Case is ignored, and an equal text goes in front of the one already there. With "b" and "d"
    // in the box, "C" stops at index 1 and lands between them.
    int at = 0;
    while (at < box.count() && box.itemText(at).compare(text, Qt::CaseInsensitive) < 0)
        ++at;
    box.insertItem(at, text, key);
}

// Compares beginnings, not whole texts, because an example tag's entry carries its value too:
// "Exif.Image.XPTitle (Sunset)" must count as having the key "Exif.Image.XPTitle".
bool AnyEntryBeginsWith(const QComboBox& box, const QString& prefix)
{
    for (int entry = 0; entry < box.count(); ++entry)
        if (box.itemText(entry).startsWith(prefix, Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

// Hands out a reference to a static, so OnOK can assign through it and the next dialog of the same
// run starts with that choice. The first one starts with 1.
int& CGalleryTagDlg::RunCaptionMode()
{
    static int mode = 1;
    return mode;
}

CGalleryTagDlg::CGalleryTagDlg(IImageTagList* exampleTags, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pExampleTags(exampleTags)
{
    setObjectName(QStringLiteral("CGalleryTagDlg"));
    setWindowTitle(DialogText(IDD));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_pTags = new QComboBox(this);
    m_pTags->setObjectName(QString::number(IDC_TAGS));
    form->addRow(DialogText(IDC_TAGS), m_pTags);
    auto* add = new QPushButton(DialogText(IDC_ADD_TAG), this);
    add->setObjectName(QString::number(IDC_ADD_TAG));
    // A push button in a Qt dialog is auto-default unless told otherwise, and Enter could then add
    // a tag.
    add->setAutoDefault(false);
    form->addRow(QString(), add);
    m_pFormat = new CTagFormatCombo(this);
    m_pFormat->setObjectName(QString::number(IDC_FORMAT));
    form->addRow(DialogText(IDC_FORMAT), m_pFormat);
    m_pPreview = new QLineEdit(this);
    m_pPreview->setObjectName(QString::number(IDC_PREVIEW));
    m_pPreview->setReadOnly(true);
    form->addRow(DialogText(IDC_PREVIEW), m_pPreview);
    layout->addLayout(form);
    auto* modes = new QHBoxLayout;
    // The order here is the meaning of the mode numbers: the index of a button in m_pModes is what
    // OnOK stores and OnInitDialog looks up.
    const std::array<UINT, 3> modeIds{IDC_TO_START, IDC_TO_END, IDC_OVERWRITE};
    for (std::size_t mode = 0; mode < modeIds.size(); ++mode) {
        m_pModes[mode] = new QRadioButton(DialogText(modeIds[mode]), this);
        m_pModes[mode]->setObjectName(QString::number(modeIds[mode]));
        modes->addWidget(m_pModes[mode]);
    }
    layout->addLayout(modes);
    layout->addWidget(MakeOkCancelButtons(*this));

    connect(add, &QPushButton::clicked, this, &CGalleryTagDlg::OnAddTag);
    // Ordinary typing and setEditText come through editTextChanged; keys the box handles itself
    // are also announced by FormatKeyHandled. A preview made twice does no harm, as it is rebuilt
    // from the whole text.
    connect(m_pFormat, &QComboBox::editTextChanged, this, [this] { UpdatePreview(); });
    connect(m_pFormat, &CTagFormatCombo::FormatKeyHandled, this, &CGalleryTagDlg::UpdatePreview);
}

QRadioButton* CGalleryTagDlg::GetModeButton(int mode) const
{
    return mode >= 0 && mode < 3 ? m_pModes[mode] : nullptr;
}

BOOL CGalleryTagDlg::OnInitDialog()
{
    FillTagList();
    VUIDlgUtils::FillHistory(m_pFormat, LoadResString(IDS_WEB_SECTION), CString(kTagHistory), kHistory);
    // Newest first: the format used last comes back.
    if (m_pFormat->count() > 0) {
        m_pFormat->setCurrentIndex(0);
        m_strFormat = CString(m_pFormat->currentText());
    } else
        m_pFormat->setEditText(QString());
    // The preview needs this call of its own, since editTextChanged stays silent when the text is
    // empty before and after.
    UpdatePreview();
    if (QRadioButton* mode = GetModeButton(RunCaptionMode()))
        mode->setChecked(true);
    return TRUE;
}

// Lists the example picture's tags first, then the standard keys not yet there. The visible text
// may include the value, so the bare key is kept as item data for OnAddTag.
void CGalleryTagDlg::FillTagList()
{
    m_pTags->clear();
    bool xmpAdded = false;
    if (m_pExampleTags)
        for (unsigned index = 0; index < m_pExampleTags->GetCount(); ++index) {
            const IImageTag* tag = m_pExampleTags->GetAt(index);
            if (!tag)
                continue;
            const QString key = tag->GetKey().ToQString();
            // However many tags have the key "xmp", one entry is enough: the first one wins.
            if (key == QStringLiteral("xmp")) {
                if (xmpAdded)
                    continue;
                xmpAdded = true;
            }
            const QString value = tag->GetValue().ToQString();
            AddSorted(*m_pTags, value.isEmpty() ? key : QStringLiteral("%1 (%2)").arg(key, value), key);
        }
    for (const char16_t* standard : kStandardKeys) {
        const QString key = QString::fromUtf16(standard);
        if (!AnyEntryBeginsWith(*m_pTags, key))
            AddSorted(*m_pTags, key, key);
    }
    // Qt selects the first entry put into an empty box and keeps it selected while others are
    // sorted in before it, so the top entry is chosen explicitly.
    m_pTags->setCurrentIndex(m_pTags->count() > 0 ? 0 : -1);
}

void CGalleryTagDlg::UpdatePreview()
{
    // The placeholders are expanded in this copy; the format box keeps them unexpanded.
    CString text(m_pFormat->currentText());
    ExpandTagPlaceholders(text, m_pExampleTags);
    m_pPreview->setText(text.ToQString());
}

void CGalleryTagDlg::OnAddTag()
{
    const QString key = m_pTags->currentData().toString();
    if (key.isEmpty())
        return;
    QString text = m_pFormat->currentText();
    // Read before setEditText, which moves the caret and with it the remembered position. The
    // clamp keeps the insertion inside the text as it is now.
    const int at = std::clamp(m_pFormat->GetInsertAt(), 0, int(text.size()));
    const QString placeholder = QStringLiteral("<|") + key + QStringLiteral("|>");
    text.insert(at, placeholder);
    m_pFormat->setEditText(text);
    // Puts the caret behind the new tag, so that the next one follows it. With "By " and position
    // 3, the key "xmp" gives "By <|xmp|>" and caret 10.
    m_pFormat->lineEdit()->setCursorPosition(at + int(placeholder.size()));
    UpdatePreview();
}

// The shared mode, the format member and the history are written here alone on the way out, so
// Cancel leaves the mode and the history as they were. With no button checked the old mode stays.
void CGalleryTagDlg::OnOK()
{
    for (int mode = 0; mode < 3; ++mode)
        if (m_pModes[mode]->isChecked())
            RunCaptionMode() = mode;
    m_strFormat = CString(m_pFormat->currentText());
    VUIDlgUtils::SaveHistory(m_strFormat, LoadResString(IDS_WEB_SECTION), CString(kTagHistory), kHistory);
    VCResourceDialog::OnOK();
}

// After Cancel this still yields values: the newest history entry that OnInitDialog loaded, or an
// empty format, and the mode of the run.
void CGalleryTagDlg::GetResult(CString& format, int& mode) const
{
    format = m_strFormat;
    mode = RunCaptionMode();
}
