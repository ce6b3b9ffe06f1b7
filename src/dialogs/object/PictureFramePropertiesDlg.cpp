/*
 * Lets the user choose how a picture sits in its frame, from three groups kept in m_nChoice.
 * OnInitDialog reads the choices from the picture, notes which groups had none, and builds the
 * controls. Each click goes through OnChoice, which changes m_nChoice and has ShowChoices redraw
 * the buttons from it, so the buttons themselves are never the source of truth. OnOK translates
 * the choices by table into one frame command.
 */
#include "dialogs/object/PictureFramePropertiesDlg.h"

#include <QAbstractButton>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "commands/CmdTransaction.h"
#include "commands/shapes/PictureFrameCmd.h"
#include "document/DornelDoc.h"
#include "model/FrameContentFit.h"
#include "model/Selection.h"
#include "model/pictures/PictureObject.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/VUIBitmapRadioManager.h"

namespace {

// One row of the fit group: the ids of its button, bitmap and title, and the texts shown beside
// the button.
struct FitChoice
{
    UINT button;
    UINT placeholder;
    UINT bitmap;
    UINT title;
    const char* titleText;
    const char* description;
};

// The order is the fit choice number, 0 to 3. It has to agree with kFitOperations and with the
// numbers OnInitDialog assigns, since they are joined by position alone.
constexpr FitChoice kFits[] = {
    {PictureFramePropertiesDlg::IDC_FIT_MAX, 26577, 15061, 26576, "Scale to Maximum Fit",
     "The picture fills the frame; what passes its edges is cut off."},
    {PictureFramePropertiesDlg::IDC_FIT_MIN, 26579, 15062, 26578, "Scale to Minimum Fit",
     "The whole picture shows inside the frame, its proportions kept."},
    {PictureFramePropertiesDlg::IDC_STRETCH, 26912, 15087, 26911, "Stretch to Fit",
     "The picture takes the frame's width and height."},
    {PictureFramePropertiesDlg::IDC_NO_SCALE, 25821, 15053, 25820, "No Scale",
     "The picture keeps its own size."},
};

struct RadioChoice
{
    UINT id;
    const char* text;
};

// A position here is the choice number, and the same position in kVerticalFlags holds its flag.
// The horizontal tables pair up in the same way.
constexpr RadioChoice kVertical[] = {
    {PictureFramePropertiesDlg::IDC_TOP, "&Top"},
    {PictureFramePropertiesDlg::IDC_MIDDLE, "&Middle"},
    {PictureFramePropertiesDlg::IDC_BOTTOM, "&Bottom"},
};
constexpr RadioChoice kHorizontal[] = {
    {PictureFramePropertiesDlg::IDC_LEFT, "&Left"},
    {PictureFramePropertiesDlg::IDC_CENTER, "&Center"},
    {PictureFramePropertiesDlg::IDC_RIGHT, "&Right"},
};

// Fit choice 0..3 to the frame command's operation; -1 leaves the fit.
constexpr int kFitOperations[] = {PictureFrameCmd::ScaleToFitMax, PictureFrameCmd::ScaleToFitMin,
                                  PictureFrameCmd::StretchToFit, PictureFrameCmd::NoScale};
// Each alignment has a bit of its own, apart from the horizontal ones, so one of each can be
// combined: middle and right give 32 | 4 = 36.
constexpr int kVerticalFlags[] = {16, 32, 64};
constexpr int kHorizontalFlags[] = {1, 2, 4};

} // namespace

PictureFramePropertiesDlg::PictureFramePropertiesDlg(Selection* selection, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pSelection(selection)
{
    setWindowTitle(QStringLiteral("Picture Frame Properties"));
}

PictureFramePropertiesDlg::~PictureFramePropertiesDlg() = default;

// Returns FALSE, with no controls built, when the selection is null or empty or its first object
// is not a picture.
BOOL PictureFramePropertiesDlg::OnInitDialog()
{
    auto* picture = m_pSelection && m_pSelection->GetCount() > 0
                        ? dynamic_cast<PictureObject*>(m_pSelection->GetAt(0))
                        : nullptr;
    if (!picture)
        return FALSE;
    // A later yes overrides an earlier one.
    if (picture->GetScaleToFitMax())
        m_nChoice[Fit] = 0;
    if (picture->GetScaleToFitMin())
        m_nChoice[Fit] = 1;
    if (picture->GetStretchToFit())
        m_nChoice[Fit] = 2;
    if (picture->GetNoScale())
        m_nChoice[Fit] = 3;
    // The stored alignment is an index, turned into the flag bits used by the tables here. Flags
    // of 36 give horizontal choice 2 and vertical choice 1; a group with no bit set stays at -1.
    const int flags = AlignmentIndexToFlags(picture->GetFrameAlignment());
    for (int index = 0; index < 3; ++index) {
        if (flags & kHorizontalFlags[index])
            m_nChoice[Horizontal] = index;
        if (flags & kVerticalFlags[index])
            m_nChoice[Vertical] = index;
    }
    // Decided once, from the picture's state at opening and before any click. Only a group that
    // started without a choice may go back to none.
    for (int group = Fit; group <= Horizontal; ++group)
        m_bOpen[group] = m_nChoice[group] == -1;

    auto* layout = new QVBoxLayout(this);
    auto* fits = new QGroupBox(QStringLiteral("Fit Picture to Frame"), this);
    auto* fitGrid = new QGridLayout(fits);
    m_pFits = new VUIBitmapRadioManager(this);
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    int row = 0;
    // Each fit takes two grid rows, title above description, with the button spanning both; the
    // four fits start at rows 0, 2, 4 and 6.
    for (const FitChoice& fit : kFits) {
        QToolButton* button = m_pFits->CreateButton(fits, QRect(0, 0, 40, 40), fit.button, fit.bitmap, QString());
        fitGrid->addWidget(button, row, 0, 2, 1);
        auto* title = new QLabel(QString::fromLatin1(fit.titleText), fits);
        title->setObjectName(QString::number(fit.title));
        title->setFont(bold);
        fitGrid->addWidget(title, row, 1);
        auto* description = new QLabel(QString::fromLatin1(fit.description), fits);
        description->setWordWrap(true);
        fitGrid->addWidget(description, row + 1, 1);
        row += 2;
    }
    m_pFits->SetOnSelect([this](int index) { OnChoice(Fit, index); });
    layout->addWidget(fits);

    auto* alignments = new QHBoxLayout;
    const struct
    {
        Group group;
        const char* caption;
        const RadioChoice* radios;
    } groups[] = {{Vertical, "&Vertical Alignment", kVertical}, {Horizontal, "&Horizontal Alignment", kHorizontal}};
    for (const auto& group : groups) {
        auto* box = new QGroupBox(QString::fromLatin1(group.caption), this);
        auto* radios = new QVBoxLayout(box);
        for (int index = 0; index < 3; ++index) {
            auto* radio = new QRadioButton(QString::fromLatin1(group.radios[index].text), box);
            radio->setObjectName(QString::number(group.radios[index].id));
            // The group is kept by the dialog: a choice can be taken back.
            radio->setAutoExclusive(false);
            // The group and index are captured by value, because the loop variables are gone by
            // the time of a click.
            connect(radio, &QAbstractButton::clicked, this,
                    [this, which = group.group, index] { OnChoice(which, index); });
            radios->addWidget(radio);
            // Vertical is 1, so subtracting it puts the vertical radios in row 0 and the
            // horizontal ones in row 1.
            m_pRadios[group.group - Vertical][index] = radio;
        }
        alignments->addWidget(box);
    }
    layout->addLayout(alignments);
    layout->addWidget(MakeOkCancelButtons(*this));
    ShowChoices();
    return TRUE;
}

// A second click on the current choice clears it, but only in an open group. If the picture had no
// horizontal alignment, Left gives 0 and Left again gives -1; if it came with Left, the second
// click leaves 0.
void PictureFramePropertiesDlg::OnChoice(Group group, int index)
{
    if (m_bOpen[group] && m_nChoice[group] == index)
        m_nChoice[group] = -1;
    else
        m_nChoice[group] = index;
    // Needed even when the choice did not change: without auto-exclusion Qt has already toggled
    // the clicked radio, and this sets it right.
    ShowChoices();
}

// Sets the buttons from m_nChoice. A choice of -1 equals no index, so all the radios of that group
// go off. setChecked does not emit clicked, so OnChoice is not entered again.
void PictureFramePropertiesDlg::ShowChoices()
{
    if (m_pFits)
        m_pFits->SetCurrentIndex(m_nChoice[Fit]);
    for (int group = 0; group < 2; ++group)
        for (int index = 0; index < 3; ++index)
            if (QRadioButton* radio = m_pRadios[group][index])
                radio->setChecked(m_nChoice[Vertical + group] == index);
}

// The range test keeps -1 from indexing the table and turns it into ClearFit.
int PictureFramePropertiesDlg::GetFitOperation() const
{
    const int fit = m_nChoice[Fit];
    return fit >= 0 && fit < 4 ? kFitOperations[fit] : PictureFrameCmd::ClearFit;
}

// A group without a choice adds no bit: top alone gives 16, top and left give 17, and no choice in
// either gives 0.
int PictureFramePropertiesDlg::GetAlignmentFlags() const
{
    int flags = 0;
    if (m_nChoice[Vertical] >= 0)
        flags |= kVerticalFlags[m_nChoice[Vertical]];
    if (m_nChoice[Horizontal] >= 0)
        flags |= kHorizontalFlags[m_nChoice[Horizontal]];
    return flags;
}

// Without a document there is nothing to run a command on, so the dialog simply closes with OK.
void PictureFramePropertiesDlg::OnOK()
{
    auto* document = m_pSelection ? dynamic_cast<DornelDoc*>(m_pSelection->GetDocument()) : nullptr;
    if (!document) {
        EndDialog(IDOK);
        return;
    }
    // The transaction makes the change one step. It lives until the function returns, after
    // EndDialog.
    CmdTransaction transaction(document, CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new PictureFrameCmd(GetFitOperation(), GetAlignmentFlags())),
                               m_pSelection);
    EndDialog(IDOK);
}
