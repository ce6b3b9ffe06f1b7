/*
 * Edits a picture's transparent colour live. The constructor keeps two copies of the picture's
 * attributes: m_Initial, left as it was, and m_Working, which edits change. Typing in the edits,
 * ticking the box and clicking in the preview all end in UpdateTransparency, which writes
 * m_Working to the picture and the preview. OnInitDialog finds out the colour mode first, because
 * the number of edits, their ranges and their conversions follow from it. m_bReady holds back the
 * edits' change signals while code fills them. Both ways out go through PutInitialBack first.
 */
#include "dialogs/object/PhotoTransDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "commands/CmdTransaction.h"
#include "commands/objects/TranAttributesCmd.h"
#include "document/DornelDoc.h"
#include "dialogs/object/ColTrackerPreviewWnd.h"
#include "model/Selection.h"
#include "model/pictures/BitmapObject.h"
#include "model/pictures/MetaFileObject.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CBitmap.h"
#include "platform/gdi/bitmaps/CCMYKBitmap.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/metafiles/CGDIMetafile.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/VUIHintCtrl.h"
#include "platform/ui/units/VUIUnitEdit.h"

namespace {

constexpr int kPaletteDepth = 8;
constexpr DWORD kWhite = 0xFFFFFF;

// Channel 0 is the lowest byte: of 0x102030, channel 0 is 0x30, channel 1 is 0x20 and channel 2 is
// 0x10.
BYTE Channel(DWORD colour, int channel)
{
    return BYTE(colour >> (8 * channel));
}

// MulDiv, rounded half away from zero.
int MulDiv(int value, int numerator, int denominator)
{
    // Widened before the multiplication, so that the product of two ints cannot overflow.
    const long long product = (long long)value * numerator;
    // Half the denominator is added before the division truncates. Byte 127 to percent is (12700 +
    // 127) / 255 = 50, and 50 percent back to a byte is (12750 + 50) / 100 = 128, so a round trip
    // through percent can shift a byte by one.
    return int((product + denominator / 2) / denominator);
}

// The palette entry of exactly that colour; -1 when the palette lacks it
// (the bitmap's own lookup answers the nearest entry).
int ExactPaletteIndex(const VorelGDI::CLtBitmap& bitmap, DWORD colour)
{
    // The lookup only proposes a candidate; the entry is rebuilt as a colour word below and
    // compared, so that a merely similar colour is refused.
    const int index = bitmap.GetColourIndex(colour);
    const QVector<QRgb> palette = bitmap.GetPalette();
    if (index < 0 || index >= palette.size())
        return -1;
    const QRgb entry = palette[index];
    const DWORD word = VorelGDI::MakeColourWord(BYTE(qRed(entry)), BYTE(qGreen(entry)), BYTE(qBlue(entry)));
    return word == (colour & 0xFFFFFF) ? index : -1;
}

} // namespace

// The picture may be null here; OnInitDialog then refuses to open. m_bHadAttributes records that
// the picture had attributes of its own, which m_Initial alone cannot tell, since it is default
// constructed otherwise.
PhotoTransDlg::PhotoTransDlg(PictureObject* picture, Selection* selection, QWidget* parent)
    : VCResourceDialog(IDD, parent),
      m_pPicture(picture),
      m_pSelection(selection),
      m_bMetafile(dynamic_cast<MetaFileObject*>(picture) != nullptr),
      m_pPreview(new ColTrackerPreviewWnd(this, this))
{
    setWindowTitle(QStringLiteral("Picture Transparency"));
    if (const VorelGDI::CTransparencyAttributes* own = picture ? picture->GetTransparencyAttributes() : nullptr) {
        m_Working = *own;
        m_Initial = *own;
        m_bHadAttributes = true;
    }
    // Either mark counts as transparency in use, a colour or a palette index from 0 up. Switching
    // it off therefore has to clear both.
    m_bUseTransparency = m_Initial.HasTransparencyColour() || m_Initial.GetTransparencyIndex() >= 0;
}

PhotoTransDlg::~PhotoTransDlg() = default;

// The answer depends on m_bCmyk, so it is meaningful once OnInitDialog has set the mode. A channel
// outside the mode's set gives null, for example 3 in RGB mode.
VUIUnitEdit* PhotoTransDlg::GetChannelEdit(int channel) const
{
    if (m_bCmyk)
        return channel >= 0 && channel < 4 ? m_pCmyk[channel] : nullptr;
    return channel >= 0 && channel < 3 ? m_pRgb[channel] : nullptr;
}

// Loads the picture into the preview, builds the controls for its colour mode and shows the
// starting colour. Returns FALSE without building anything when there is no picture.
BOOL PhotoTransDlg::OnInitDialog()
{
    if (!m_pPicture)
        return FALSE;
    if (m_bMetafile) {
        VorelGDI::CGDIMetafile* metafile = m_pPicture->GetMetafile();
        m_pPreview->SetMetafile(metafile);
        m_pPicture->ReleaseMetafile(metafile);
    } else if (auto* bitmap = dynamic_cast<BitmapObject*>(m_pPicture)) {
        // The adjusted resource is preferred, and the plain one serves when there is none.
        VorelGDI::BitmapResource* resource = bitmap->GetAdjustedResource();
        if (!resource)
            resource = bitmap->GetBitmapResource();
        if (resource)
            m_pBitmap = resource->GetBitmap(true);
        // Must be known before the rows are built below. A missing bitmap makes the cast null and
        // leaves the dialog in RGB mode.
        m_bCmyk = dynamic_cast<const VorelGDI::CCMYKBitmap*>(m_pBitmap.get()) != nullptr;
        m_pPreview->SetBitmap(m_pBitmap.get());
    }

    auto* layout = new QHBoxLayout(this);
    auto* previewGroup = new QGroupBox(QStringLiteral("Preview"), this);
    auto* previewColumn = new QVBoxLayout(previewGroup);
    previewColumn->addWidget(m_pPreview, 1);
    auto* hint = new VUIHintCtrl(previewGroup);
    hint->setObjectName(QString::number(IDC_HINT));
    hint->SetHintText(QStringLiteral("Hint\nClick on the part of the image to be made transparent."));
    previewColumn->addWidget(hint);
    layout->addWidget(previewGroup, 1);

    auto* right = new QVBoxLayout;
    m_pUse = new QCheckBox(QStringLiteral("Use &transparency"), this);
    m_pUse->setObjectName(QString::number(IDC_USE_TRANSPARENCY));
    m_pUse->setChecked(m_bUseTransparency);
    right->addWidget(m_pUse);
    auto* colourGroup = new QGroupBox(QStringLiteral("Transparent Color"), this);
    auto* grid = new QGridLayout(colourGroup);
    // The rows stand in the byte order of the colour word, so a row's position is also its channel
    // number for Channel and GetChannelEdit.
    const struct
    {
        UINT id;
        const char* text;
        const char* tracked;
    } rgb[] = {{IDC_RED, "&Red", "R:"}, {IDC_GREEN, "&Green", "G:"}, {IDC_BLUE, "&Blue", "B:"}},
      cmyk[] = {{IDC_CYAN, "&Cyan", "C:"}, {IDC_MAGENTA, "&Magenta", "M:"}, {IDC_YELLOW, "&Yellow", "Y:"},
                {IDC_BLACK, "&Black", "K:"}};
    const int channels = m_bCmyk ? 4 : 3;
    for (int channel = 0; channel < channels; ++channel) {
        const auto& row = m_bCmyk ? cmyk[channel] : rgb[channel];
        auto* edit = new VUIUnitEdit(colourGroup);
        edit->setObjectName(QString::number(row.id));
        // Ink is edited in percent and light as the byte itself; ShowColour and GetColour convert
        // to match.
        const double top = m_bCmyk ? 100 : 255;
        edit->Initialise(VCUnit(0, VUIUnitEdit::WholeNumber), VCUnit(top, VUIUnitEdit::WholeNumber),
                         VCUnit(0, VCUnit::DocumentUnits), VCUnit(1, VUIUnitEdit::WholeNumber));
        edit->EnableUnits();
        auto* label = new QLabel(QString::fromLatin1(row.text), colourGroup);
        label->setBuddy(edit);
        grid->addWidget(label, channel, 0);
        grid->addWidget(edit, channel, 1);
        grid->addWidget(new QLabel(QString::fromLatin1(row.tracked), colourGroup), channel, 2);
        // Both modes share these labels, so the array has room for four and the last stays null in
        // RGB mode.
        m_pTracked[channel] = new QLabel(colourGroup);
        grid->addWidget(m_pTracked[channel], channel, 3);
        (m_bCmyk ? m_pCmyk[channel] : m_pRgb[channel]) = edit;
        // textChanged also fires when code sets the text, hence the m_bReady test: filling the
        // edits must not write to the picture.
        connect(edit, &QLineEdit::textChanged, this, [this] {
            if (m_bReady)
                UpdateTransparency();
        });
    }
    right->addWidget(colourGroup);
    right->addStretch(1);
    right->addWidget(MakeOkCancelButtons(*this));
    layout->addLayout(right);
    connect(m_pUse, &QAbstractButton::clicked, this, [this](bool on) { SetUseTransparency(on); });

    // The starting colour: white, or the picture's transparent colour.
    DWORD colour = m_bCmyk ? 0 : kWhite;
    if (m_bUseTransparency) {
        // A palette index inside the palette wins over the stored colour. An index of -1 or past
        // the end falls back to that colour.
        const int index = m_Initial.GetTransparencyIndex();
        const auto* raster = dynamic_cast<const VorelGDI::CLtBitmap*>(m_pBitmap.get());
        const QVector<QRgb> palette = raster ? raster->GetPalette() : QVector<QRgb>();
        if (index >= 0 && index < palette.size())
            colour = VorelGDI::MakeColourWord(BYTE(qRed(palette[index])), BYTE(qGreen(palette[index])),
                                              BYTE(qBlue(palette[index])));
        else
            colour = m_Initial.GetTransparencyColour();
    }
    // Shown while m_bReady is still false, so that opening the dialog does not count as an edit.
    ShowColour(colour);
    ShowTracked(colour);
    m_bReady = true;
    // The picture is left as it is until the user types, clicks or ticks.
    m_pPreview->SetTransparencyAttributes(m_Working);
    return TRUE;
}

// Fills the edits without setting off UpdateTransparency. In CMYK mode a byte of 255 shows as 100
// and 128 as 50.
void PhotoTransDlg::ShowColour(DWORD colour)
{
    // The earlier state is put back rather than true, because OnInitDialog calls this before the
    // dialog is ready.
    const bool ready = m_bReady;
    m_bReady = false;
    for (int channel = 0; channel < (m_bCmyk ? 4 : 3); ++channel) {
        const int value = Channel(colour, channel);
        GetChannelEdit(channel)->SetValue(m_bCmyk ? MulDiv(value, 100, 255) : value);
    }
    m_bReady = ready;
}

// The reverse of ShowColour. In CMYK mode 50 percent cyan and 100 percent black give 128 in the
// low byte and 255 in the high byte.
DWORD PhotoTransDlg::GetColour() const
{
    DWORD colour = 0;
    for (int channel = 0; channel < (m_bCmyk ? 4 : 3); ++channel) {
        double value = 0;
        VUIUnitEdit* edit = GetChannelEdit(channel);
        // An edit that yields no number counts as 0, so a half-typed colour still gives a word.
        if (!edit || !edit->GetValue(value))
            value = 0;
        const int byte = m_bCmyk ? MulDiv(int(value), 255, 100) : int(value);
        // Clamped so that one channel cannot spill into the next. The cast to DWORD comes before
        // the shift because 255 << 24 does not fit a signed int.
        colour |= DWORD(std::clamp(byte, 0, 255)) << (8 * channel);
    }
    return colour;
}

// Works out m_Working from the edits and the box, then hands it to the picture and the preview.
// Nothing is recorded for undo here; OnOK does that through a command.
void PhotoTransDlg::UpdateTransparency()
{
    if (!m_pPicture)
        return;
    const DWORD colour = GetColour();
    if (m_bUseTransparency) {
        const auto* raster = dynamic_cast<const VorelGDI::CLtBitmap*>(m_pBitmap.get());
        // The null test has to precede GetBitsPerPixel. Pictures without a palette of at most 8
        // bits take the colour as typed; the others need a matching entry, because they also carry
        // its index.
        if (m_bMetafile || !raster || raster->GetBitsPerPixel() > kPaletteDepth) {
            m_Working.SetTransparencyColour(colour);
        } else if (const int index = ExactPaletteIndex(*raster, colour); index >= 0) {
            // A colour outside the palette leaves the transparency as it was.
            m_Working.SetTransparencyColour(colour);
            m_Working.SetTransparencyIndex(index);
        }
    } else {
        // The constructor reads either mark as transparency in use, so both are cleared.
        m_Working.ClearTransparencyColour();
        m_Working.SetTransparencyIndex(-1);
    }
    m_pPicture->SetTransparencyAttributes(m_Working);
    m_pPicture->InvalidateBounds(0);
    m_pPreview->SetTransparencyAttributes(m_Working);
}

// The box's own click and outside callers both arrive here. setChecked does not emit clicked, so
// setting the box does not call this again.
void PhotoTransDlg::SetUseTransparency(bool use)
{
    m_bUseTransparency = use;
    if (m_pUse)
        m_pUse->setChecked(use);
    UpdateTransparency();
}

// A click in the preview also switches transparency on. The edits are filled silently and one
// update follows, instead of one for each channel that changed.
void PhotoTransDlg::OnColourPicked(DWORD colour)
{
    m_bReady = false;
    ShowColour(colour);
    m_bReady = true;
    m_bUseTransparency = true;
    if (m_pUse)
        m_pUse->setChecked(true);
    UpdateTransparency();
}

// Off the picture the labels return to the colour in the edits, so they do not keep the last one
// tracked.
void PhotoTransDlg::OnColourTracked(DWORD colour, bool overPicture)
{
    ShowTracked(overPicture ? colour : GetColour());
}

// Writes one number per channel, in the units of the edits, and joins them for GetTrackedText:
// 0x0000FF in RGB mode gives "255 0 0".
void PhotoTransDlg::ShowTracked(DWORD colour)
{
    QStringList texts;
    for (int channel = 0; channel < (m_bCmyk ? 4 : 3); ++channel) {
        const int value = Channel(colour, channel);
        const QString text = QString::number(m_bCmyk ? MulDiv(value, 100, 255) : value);
        if (m_pTracked[channel])
            m_pTracked[channel]->setText(text);
        texts << text;
    }
    m_strTracked = texts.join(QLatin1Char(' '));
}

QString PhotoTransDlg::GetTrackedText() const
{
    return m_strTracked;
}

// A picture that had no attributes gets them cleared; setting the default m_Initial instead would
// leave it with attributes it never had.
void PhotoTransDlg::PutInitialBack()
{
    if (!m_pPicture)
        return;
    if (m_bHadAttributes)
        m_pPicture->SetTransparencyAttributes(m_Initial);
    else
        m_pPicture->ClearTransparencyAttributes();
    m_pPicture->InvalidateBounds(0);
}

// The live preview has already changed the picture, so it is put back before the command runs. The
// command then starts from the original state, and that is what undo has to return to. Without a
// document the picture just stays restored.
void PhotoTransDlg::OnOK()
{
    PutInitialBack();
    auto* document = m_pSelection ? dynamic_cast<DornelDoc*>(m_pSelection->GetDocument()) : nullptr;
    if (document && m_pPicture) {
        Kernel::CPtr<SelectionCmd> command(new TranAttributesCmd(m_Working));
        command->Execute(m_pSelection, true);
    }
    EndDialog(IDOK);
}

void PhotoTransDlg::OnCancel()
{
    PutInitialBack();
    EndDialog(IDCANCEL);
}
