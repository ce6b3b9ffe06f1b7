/*
 * Edits the identity of a text style: its name, the style it is based on, the style that follows
 * it and whether it is listed, with a written description and a preview beside them. The members
 * hold the values and the controls mirror them; Exchange moves data between the two, and MakeStyle
 * builds the result from the members alone. Formatting edits live in the dialog as glyph and
 * paragraph deltas, which the preview and the description lay over the base style each time they
 * are refreshed. Controls are null until OnInitDialog has run, so functions that can be called
 * sooner test for that.
 */
#include "dialogs/text/TextStyleOptionsGeneral.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <climits>

#include "dialogs/text/TextStyleOptionsManager.h"
#include "document/DornelDoc.h"
#include "model/text/StoryAttsFormatter.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCUnit.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CGlyphAttsFlat.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/CParaAttsFlat.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/atts/RtfDefaults.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "ui/previews/StoryPreviewPara.h"

using namespace Story;

namespace {

// The IDC values become object names in decimal text, so the name edit is called "26960". The IDS
// values are string resources whose placeholders are filled in by text replacement rather than by
// printf formatting.
enum : UINT
{
    IDD_GENERAL = 20143,
    IDC_NAME_LABEL = 25343,
    IDC_NAME = 26960,
    IDC_BASED_ON = 24139,
    IDC_NEXT_LABEL = 25339,
    IDC_NEXT = 24995,
    IDC_LISTED = 26666,
    IDC_DESCRIPTION = 24637,
    IDC_CLEAR = 24445,
    IDC_PREVIEW = 26147,
    IDS_STYLE_N = 5695,
    IDS_BASED_PLUS = 5329,
};

// Paragraph and character styles are kept apart, so a combo offers just the kind being edited. A
// null sheet gives an empty list.
QStringList SortedNames(const CStyleSheet* sheet, bool paragraph)
{
    QStringList names;
    if (sheet)
        for (const CStyle* style : sheet->GetStyles())
            if (style->IsPara() == paragraph)
                names.append(style->GetName().ToQString());
    names.sort(Qt::CaseInsensitive);
    return names;
}

// Without a document the description falls back to points.
int StyleUnits(DornelDoc* document)
{
    return document ? document->GetDefaultUnits() : int(VCUnit::Points);
}

} // namespace

// An existing style is copied into the members, and its name is remembered as the opening name so
// that Rename can accept a return to it. A new style leaves the opening name empty. If it is a
// paragraph style it starts out followed by itself; a character style leaves both of those names
// empty.
TextStyleOptionsGeneral::TextStyleOptionsGeneral(DornelDoc* document, TextStyleOptionsManager* dialog)
    : TextStylesOptionsManagerPage(document, IDD_GENERAL, dialog)
{
    if (const CStyle* style = dialog->GetStyle()) {
        m_strName = style->GetName();
        m_strBasedOn = style->GetBasedOn();
        m_strNext = style->GetNextStyle();
        m_strFollowOn = style->GetFollowOn();
        m_nPriority = style->GetListingPriority();
        m_strOpeningName = m_strName;
        m_bNewStyle = false;
        return;
    }
    m_bNewStyle = true;
    m_strName = FirstFreeStyleName(dialog->GetStyleSheet());
    m_strBasedOn = dialog->GetBaseStyleName();
    // One above the listed threshold, so the box for listing starts checked on a new style.
    m_nPriority = 11;
    if (dialog->IsParagraph()) {
        m_strNext = m_strName;
        m_strFollowOn = m_strName;
    }
}

// Tries 1, 2, 3 and so on in the resource pattern until the sheet has no style of that name: with
// 1 and 2 taken, the result uses 3. A null sheet accepts 1 at once, and an empty string comes back
// if every number is taken.
CString TextStyleOptionsGeneral::FirstFreeStyleName(const CStyleSheet* sheet)
{
    const CString pattern = LoadResString(IDS_STYLE_N);
    // The counter is wider than int so that stepping past INT_MAX ends the loop instead of
    // overflowing.
    for (long long n = 1; n <= INT_MAX; ++n) {
        CString name(QString(pattern.ToQString()).replace(QStringLiteral("%d"), QString::number(n)));
        if (!sheet || !sheet->Get(name))
            return name;
    }
    return CString();
}

BOOL TextStyleOptionsGeneral::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto* nameLabel = new QLabel(QStringLiteral("&Name:"), this);
    nameLabel->setObjectName(QString::number(IDC_NAME_LABEL));
    m_pName = new QLineEdit(this);
    m_pName->setObjectName(QString::number(IDC_NAME));
    nameLabel->setBuddy(m_pName);
    form->addRow(nameLabel, m_pName);
    m_pBasedOn = new QComboBox(this);
    m_pBasedOn->setObjectName(QString::number(IDC_BASED_ON));
    form->addRow(QStringLiteral("&Based on:"), m_pBasedOn);
    m_pNextLabel = new QLabel(QStringLiteral("&Style for following paragraph:"), this);
    m_pNextLabel->setObjectName(QString::number(IDC_NEXT_LABEL));
    m_pNext = new QComboBox(this);
    m_pNext->setObjectName(QString::number(IDC_NEXT));
    m_pNextLabel->setBuddy(m_pNext);
    form->addRow(m_pNextLabel, m_pNext);
    layout->addLayout(form);
    m_pListed = new QCheckBox(QStringLiteral("&Always list in Studio"), this);
    m_pListed->setObjectName(QString::number(IDC_LISTED));
    layout->addWidget(m_pListed);
    layout->addWidget(new QLabel(QStringLiteral("Description:"), this));
    m_pDescription = new QPlainTextEdit(this);
    m_pDescription->setObjectName(QString::number(IDC_DESCRIPTION));
    m_pDescription->setReadOnly(true);
    layout->addWidget(m_pDescription, 1);
    m_pClear = new QPushButton(QStringLiteral("&Clear All"), this);
    m_pClear->setObjectName(QString::number(IDC_CLEAR));
    layout->addWidget(m_pClear, 0, Qt::AlignRight);
    layout->addWidget(new QLabel(QStringLiteral("Preview"), this));
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    m_pPreview = MakeParaPreview(IDC_PREVIEW, false);
    layout->addWidget(m_pPreview);
    // A rebuilt sample has to be given the style's attributes again.
    connect(m_pPreview, &StoryPreviewPara::sampleRebuilt, this, [this] { RefreshPreview(); });

    TextStyleOptionsManager* dialog = GetDialog();
    const CStyleSheet* sheet = dialog->GetStyleSheet();
    const bool paragraph = dialog->IsParagraph();
    m_pName->setText(m_strName.ToQString());
    m_pName->deselect();
    QStringList bases = SortedNames(sheet, paragraph);
    // A style cannot be its own base.
    bases.removeAll(m_strName.ToQString());
    // A base that the sheet does not hold is still added to the list, so the combo has an entry
    // for the stored name.
    if (!m_strBasedOn.IsEmpty() && !(sheet && sheet->Get(m_strBasedOn))) {
        bases.append(m_strBasedOn.ToQString());
        bases.sort(Qt::CaseInsensitive);
    }
    m_pBasedOn->addItems(bases);
    // A style with no base keeps this combo disabled, and Exchange skips it in that state;
    // otherwise saving would replace the empty name with whatever entry the combo shows.
    m_pBasedOn->setEnabled(!m_strBasedOn.IsEmpty());
    if (paragraph) {
        QStringList following = SortedNames(sheet, true);
        // A new style is not in the sheet yet, but it must be selectable as its own follower.
        if (!following.contains(m_strName.ToQString())) {
            following.append(m_strName.ToQString());
            following.sort(Qt::CaseInsensitive);
        }
        m_pNext->addItems(following);
    } else {
        m_pNext->setEnabled(false);
        m_pNextLabel->setEnabled(false);
    }
    // Runs after the lists are filled, since the names can be selected only once their entries
    // exist.
    Exchange(false);

    // Connected after the first fill, so the setText above does not reach the dialog. Each
    // keystroke updates the OK button, while the name itself is taken over when editing finishes.
    connect(m_pName, &QLineEdit::textChanged, this, [this] { GetDialog()->UpdateOkButton(); });
    connect(m_pName, &QLineEdit::editingFinished, this, [this] { Rename(); });
    auto changed = [this] {
        Exchange(true);
        Refresh();
    };
    // These signals fire on user action, not when code sets the control, so Exchange and Rename
    // can change the controls without coming back here.
    connect(m_pBasedOn, &QComboBox::activated, this, changed);
    connect(m_pNext, &QComboBox::activated, this, changed);
    connect(m_pListed, &QCheckBox::clicked, this, changed);
    connect(m_pClear, &QPushButton::clicked, this, [this] { ClearAll(); });
    return TRUE;
}

// With save true the controls are read into the members; with save false the members are shown in
// the controls. The following style is exchanged for paragraph styles alone, as the combo has no
// entries otherwise.
void TextStyleOptionsGeneral::Exchange(bool save)
{
    const QSignalBlocker quietBase(m_pBasedOn);
    const QSignalBlocker quietNext(m_pNext);
    if (m_pBasedOn->isEnabled())
        ExchangeExactString(m_pBasedOn, m_strBasedOn, save);
    if (GetDialog()->IsParagraph())
        ExchangeExactString(m_pNext, m_strNext, save);
    // Both ways the box decides: the priority is 11 or 10 afterwards.
    if (!save)
        m_pListed->setChecked(m_nPriority > CStyle::kListedPriority);
    // Runs on loading too, so a stored priority is reduced to two values: 40 checks the box and
    // becomes 11, while 3 clears it and becomes 10.
    m_nPriority = m_pListed->isChecked() ? CStyle::kListedPriority + 1 : CStyle::kListedPriority;
}

// Judges the text as typed, which may be ahead of m_strName until editing finishes. Before the
// controls exist, the member decides.
bool TextStyleOptionsGeneral::IsValid()
{
    return m_pName ? !m_pName->text().isEmpty() : !m_strName.IsEmpty();
}

void TextStyleOptionsGeneral::Rename()
{
    const CString text(m_pName->text());
    if (text == m_strName)
        return;
    const CStyleSheet* sheet = GetDialog()->GetStyleSheet();
    // The sheet still holds the style under its opening name, so that name must not count as
    // taken: Body renamed to Text can go back to Body.
    if (text != m_strOpeningName && sheet && sheet->Get(text)) {
        // Another style has the name: the edit goes back, silently.
        m_pName->setText(m_strName.ToQString());
        return;
    }
    // Swaps the old name for the new one in the sorted list. With Body, Caption, Title and Body
    // selected, renaming to Text gives Caption, Text, Title with index 1 selected.
    if (GetDialog()->IsParagraph()) {
        const QSignalBlocker quiet(m_pNext);
        const int index = m_pNext->findText(m_strName.ToQString(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0) {
            // Noted before the removal, because removing the current item makes the combo move to
            // another one.
            const bool selected = m_pNext->currentIndex() == index;
            m_pNext->removeItem(index);
            QStringList names;
            for (int i = 0; i < m_pNext->count(); ++i)
                names.append(m_pNext->itemText(i));
            names.append(text.ToQString());
            names.sort(Qt::CaseInsensitive);
            // Read before clear() empties the combo; it is used when the selection was some other
            // style, whose index may have shifted.
            const QString current = m_pNext->currentText();
            m_pNext->clear();
            m_pNext->addItems(names);
            m_pNext->setCurrentIndex(selected ? int(names.indexOf(text.ToQString())) : int(names.indexOf(current)));
        }
    }
    m_strName = text;
    // Brings m_strNext in line with the combo, so a style that follows itself does so under its
    // new name.
    Exchange(true);
}

// The dialog's deltas may have changed while another page was in front, so preview and description
// are built again on each activation.
BOOL TextStyleOptionsGeneral::OnSetActive()
{
    if (m_pName) {
        Exchange(false);
        Refresh();
    }
    return TRUE;
}

void TextStyleOptionsGeneral::Refresh()
{
    RefreshPreview();
    Describe();
}

// Attributes are resolved for the base and the edits applied afterwards, so an edit wins over an
// inherited value. Without a sheet the preview stays as it was.
void TextStyleOptionsGeneral::RefreshPreview()
{
    TextStyleOptionsManager* dialog = GetDialog();
    const CStyleSheet* sheet = dialog->GetStyleSheet();
    if (!sheet)
        return;
    InitPreview(m_pPreview);
    // What the style will be: its base with the dialog's edits on it.
    if (dialog->IsParagraph()) {
        CParaAttsFlat paragraphs(*sheet->ResolveParaAtts(m_strBasedOn));
        if (dialog->GetParaEditDelta())
            paragraphs.Apply(*dialog->GetParaEditDelta());
        m_pPreview->SetParaAtts(paragraphs);
    }
    CGlyphAttsFlat glyphs(*sheet->ResolveGlyphAtts(m_strBasedOn, m_strBasedOn));
    if (dialog->GetGlyphEditDelta())
        glyphs.Apply(*dialog->GetGlyphEditDelta());
    m_pPreview->SetCharAtts(glyphs, false);
}

// Writes the edits out as text. A style with a base is described by its edits on top of that base;
// one without is compared with the RTF defaults instead.
void TextStyleOptionsGeneral::Describe()
{
    TextStyleOptionsManager* dialog = GetDialog();
    CStyleSheet* sheet = dialog->GetStyleSheet();
    StoryAttsFormatter formatter(StyleUnits(GetDocument()), VCUnit::Points);
    const CGlyphAttsDelta glyphEdit = dialog->GetGlyphEditDelta() ? *dialog->GetGlyphEditDelta() : CGlyphAttsDelta();
    CString glyphText;
    if (m_strBasedOn.IsEmpty()) {
        // What the style sets beyond the engine's defaults, with its size
        // and font always named.
        CGlyphAttsDelta defaults;
        SetToRtfDefault(defaults);
        // The default paragraph style's language stands in for the RTF one, so a style in the
        // document's usual language does not have it listed as a difference.
        if (sheet) {
            const CString base = sheet->GetDefaultParaStyleName();
            defaults.Add(GlyphInt::Language, sheet->ResolveGlyphAtts(base, base)->Get(GlyphInt::Language));
        }
        CGlyphAttsFlat d;
        d.Apply(defaults);
        CGlyphAttsFlat s;
        s.Apply(glyphEdit);
        Kernel::CPtr<CGlyphAttsDelta> own = Story::Delta(s, d);
        CAttValue value;
        // A size or font equal to the default drops out of the difference, so it is put back here,
        // provided the edit sets it.
        if (glyphEdit.Get(CAttKey(GlyphInt::Size), value))
            own->Add(GlyphInt::Size, value.GetInt());
        if (glyphEdit.Get(CAttKey(GlyphString::FontName), value))
            own->Add(GlyphString::FontName, value.GetString());
        own->Remove(CAttKey(GlyphInt::Forced));
        formatter.DescribeGlyphAtts(CGlyphAttsFlat(), *own, glyphText);
    } else {
        CGlyphAttsFlat set;
        if (sheet)
            set = CGlyphAttsFlat(*sheet->ResolveGlyphAtts(m_strBasedOn, m_strBasedOn));
        set.Apply(glyphEdit);
        CGlyphAttsDelta shown(glyphEdit);
        // Removed from the copy to be described, while the full edit has already gone into the
        // attributes it is described against.
        shown.Remove(CAttKey(GlyphInt::Forced));
        formatter.DescribeGlyphAtts(set, shown, glyphText);
    }
    CString paraText;
    if (dialog->IsParagraph()) {
        const CParaAttsDelta paraEdit = dialog->GetParaEditDelta() ? *dialog->GetParaEditDelta() : CParaAttsDelta();
        if (m_strBasedOn.IsEmpty()) {
            CParaAttsDelta defaults;
            SetToRtfDefault(defaults);
            CParaAttsFlat d;
            d.Apply(defaults);
            CParaAttsFlat s;
            s.Apply(paraEdit);
            formatter.DescribeParaAtts(CParaAttsFlat(), *Story::Delta(s, d), paraText);
        } else {
            CParaAttsFlat set;
            if (sheet)
                set = CParaAttsFlat(*sheet->ResolveParaAtts(m_strBasedOn));
            set.Apply(paraEdit);
            formatter.DescribeParaAtts(set, paraEdit, paraText);
        }
    }
    QString text;
    if (!m_strBasedOn.IsEmpty())
        text = QString(LoadResString(IDS_BASED_PLUS).ToQString()).replace(QStringLiteral("%s"), m_strBasedOn.ToQString());
    text += glyphText.ToQString();
    if (!glyphText.IsEmpty() && !paraText.IsEmpty())
        text += QStringLiteral(" + ");
    text += paraText.ToQString();
    m_pDescription->setPlainText(text);
    // There is something to clear only if an edit produced text; the base's name alone does not
    // count.
    m_pClear->setEnabled(!glyphText.IsEmpty() || !paraText.IsEmpty());
}

QString TextStyleOptionsGeneral::GetDescriptionText() const
{
    return m_pDescription ? m_pDescription->toPlainText() : QString();
}

void TextStyleOptionsGeneral::ClearAll()
{
    GetDialog()->ClearToStyle();
    Exchange(true);
    Refresh();
}

// Takes the name, links and priority from the members, so it also works if the page was never
// shown. The formatting deltas are not put into the style here.
Kernel::CPtr<CStyle> TextStyleOptionsGeneral::MakeStyle() const
{
    Kernel::CPtr<CStyle> style(new CStyle(m_strName, GetDialog()->IsParagraph()));
    style->SetBasedOn(m_strBasedOn);
    style->SetNextStyle(m_strNext);
    style->SetFollowOn(m_strFollowOn);
    style->SetListingPriority(m_nPriority);
    return style;
}
