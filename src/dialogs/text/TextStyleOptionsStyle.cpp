/*
 * Shows and edits a paragraph style name and a character style name, previews them, and describes
 * what the text's formatting adds on top. The two name strings are the page's state: the Read
 * methods fill them from flat attributes, Exchange moves them to and from the lists, and the Write
 * methods put them back. A choice in a list goes through Exchange(true) and then Refresh, in that
 * order, because the preview is built from the strings. Refresh compares the dialog's attributes
 * in force with those the styles give and describes the difference. The controls are null until
 * OnInitDialog has run.
 */
#include "dialogs/text/TextStyleOptionsStyle.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/text/TextStyleOptionsManager.h"
#include "document/DornelDoc.h"
#include "model/text/StoryAttsFormatter.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCUnit.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CGlyphAttsFlat.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/CParaAttsFlat.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "ui/previews/StoryPreviewPara.h"

using namespace Story;

namespace {

// The control numbers double as Qt object names in OnInitDialog, so a control can be looked up by
// its number as text.
enum : UINT
{
    IDD_STYLE = 20144,
    IDC_PARA_STYLE = 26004,
    IDC_CHAR_STYLE = 25069,
    IDC_DESCRIPTION = 24637,
    IDC_CLEAR = 24445,
    IDC_PREVIEW = 26147,
    IDS_NONE = 3973,
};

} // namespace

TextStyleOptionsStyle::TextStyleOptionsStyle(DornelDoc* document, TextStyleOptionsManager* dialog)
    : TextStylesOptionsManagerPage(document, IDD_STYLE, dialog)
{
}

BOOL TextStyleOptionsStyle::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_pParaList = new QComboBox(this);
    m_pParaList->setObjectName(QString::number(IDC_PARA_STYLE));
    m_pCharList = new QComboBox(this);
    m_pCharList->setObjectName(QString::number(IDC_CHAR_STYLE));
    form->addRow(QStringLiteral("&Paragraph style:"), m_pParaList);
    form->addRow(QStringLiteral("&Character style:"), m_pCharList);
    layout->addLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("Local formatting:"), this));
    m_pDescription = new QPlainTextEdit(this);
    m_pDescription->setObjectName(QString::number(IDC_DESCRIPTION));
    m_pDescription->setReadOnly(true);
    layout->addWidget(m_pDescription, 1);
    m_pClear = new QPushButton(QStringLiteral("Clear &Local Formatting"), this);
    m_pClear->setObjectName(QString::number(IDC_CLEAR));
    layout->addWidget(m_pClear, 0, Qt::AlignRight);
    m_pPreview = MakeParaPreview(IDC_PREVIEW, false);
    layout->addWidget(m_pPreview);
    // A rebuilt sample needs its deltas applied again. The description does not depend on the
    // sample, so the preview alone is refreshed.
    connect(m_pPreview, &StoryPreviewPara::sampleRebuilt, this, [this] { RefreshPreview(); });

    // Both lists sort their names.
    QStringList paragraphs;
    QStringList characters;
    // Without a style sheet both lists stay empty.
    if (CStyleSheet* sheet = GetDialog()->GetStyleSheet())
        for (const CStyle* style : sheet->GetStyles())
            (style->IsPara() ? paragraphs : characters).append(style->GetName().ToQString());
    paragraphs.sort(Qt::CaseInsensitive);
    characters.sort(Qt::CaseInsensitive);
    m_pParaList->addItems(paragraphs);
    m_pCharList->addItems(characters);
    // Reading attributes touches the strings alone, so names read before the lists existed are
    // shown here.
    Exchange(false);

    // The strings must take the new choice before Refresh, since RefreshPreview reads them and not
    // the lists.
    auto changed = [this] {
        Exchange(true);
        Refresh();
    };
    // QComboBox emits activated for a choice by the user and not for a change made in code, so
    // filling the lists from the strings cannot come back here.
    connect(m_pParaList, &QComboBox::activated, this, changed);
    connect(m_pCharList, &QComboBox::activated, this, changed);
    connect(m_pClear, &QPushButton::clicked, this, [this] { ClearLocalFormatting(); });
    return TRUE;
}

// With save true the lists go to the strings, otherwise the strings go to the lists. Signals are
// blocked meanwhile, so selecting a name in code does not pass for a choice. The lists must exist.
void TextStyleOptionsStyle::Exchange(bool save)
{
    const QSignalBlocker quietPara(m_pParaList);
    const QSignalBlocker quietChar(m_pCharList);
    ExchangeExactString(m_pParaList, m_strParaStyle, save);
    ExchangeExactString(m_pCharList, m_strCharStyle, save);
}

void TextStyleOptionsStyle::ReadParaAtts(const CParaAttsFlat& atts)
{
    m_strParaStyle = atts.Get(ParaString::StyleName);
}

void TextStyleOptionsStyle::ReadGlyphAtts(const CGlyphAttsFlat& atts)
{
    m_strCharStyle = atts.Get(GlyphString::CharStyleName);
}

void TextStyleOptionsStyle::WriteParaAtts(CParaAttsFlat& atts)
{
    atts.Set(ParaString::StyleName, m_strParaStyle);
}

void TextStyleOptionsStyle::WriteGlyphAtts(CGlyphAttsFlat& atts)
{
    atts.Set(GlyphString::CharStyleName, m_strCharStyle);
}

// The strings may have changed while another page was shown, so lists, preview and description are
// brought up to date. Before OnInitDialog there is nothing to update.
BOOL TextStyleOptionsStyle::OnSetActive()
{
    if (m_pParaList) {
        Exchange(false);
        Refresh();
    }
    return TRUE;
}

QString TextStyleOptionsStyle::GetLocalFormattingText() const
{
    return m_pDescription ? m_pDescription->toPlainText() : QString();
}

// Works on local copies, so the dialog's own deltas stay as they are. The order matters: initial
// formats first, the edits merged over them, and this page's style name last so that it replaces a
// name from either.
void TextStyleOptionsStyle::RefreshPreview()
{
    TextStyleOptionsManager* dialog = GetDialog();
    InitPreview(m_pPreview);
    // The text's own formats over the two styles chosen here.
    CParaAttsDelta paragraphs(dialog->GetParaInitialDelta() ? *dialog->GetParaInitialDelta() : CParaAttsDelta());
    if (dialog->GetParaEditDelta())
        paragraphs.Merge(*dialog->GetParaEditDelta());
    paragraphs.Add(ParaString::StyleName, m_strParaStyle);
    CGlyphAttsDelta glyphs(dialog->GetGlyphInitialDelta() ? *dialog->GetGlyphInitialDelta() : CGlyphAttsDelta());
    if (dialog->GetGlyphEditDelta())
        glyphs.Merge(*dialog->GetGlyphEditDelta());
    glyphs.Add(GlyphString::CharStyleName, m_strCharStyle);
    m_pPreview->SetParaDelta(paragraphs);
    m_pPreview->SetGlyphDelta(glyphs, false);
}

// Updates the preview, then rebuilds the description and the state of the clear button from the
// same difference, so the button is enabled exactly when there is something to describe.
void TextStyleOptionsStyle::Refresh()
{
    RefreshPreview();
    TextStyleOptionsManager* dialog = GetDialog();
    // What lies on the styles: the attributes in force against what the
    // two styles alone give, without the style names this page chooses.
    CStyleSheet* sheet = dialog->GetStyleSheet();
    CGlyphAttsFlat glyphBase;
    dialog->FillGlyphFlat(glyphBase);
    CGlyphAttsFlat glyphStyles;
    if (sheet)
        glyphStyles = CGlyphAttsFlat(*sheet->ResolveGlyphAtts(dialog->GetParaStyleName(), dialog->GetGlyphStyleName()));
    // If the styles give regular 12 point text and the text in force is bold at 12 point, the
    // delta holds the bold and not the size.
    Kernel::CPtr<CGlyphAttsDelta> glyph = Story::Delta(glyphBase, glyphStyles);
    // Left in, these entries could be described as local formatting and keep the clear button
    // enabled with nothing else to clear.
    glyph->Remove(CAttKey(GlyphString::CharStyleName));
    glyph->Remove(CAttKey(GlyphInt::Forced));
    const int defaultUnits = GetDocument() ? GetDocument()->GetDefaultUnits() : int(VCUnit::Points);
    StoryAttsFormatter formatter(defaultUnits, VCUnit::Points);
    CString glyphText;
    formatter.DescribeGlyphAtts(glyphBase, *glyph, glyphText);

    CString paraText;
    // When the dialog is not editing a paragraph, paraText stays empty and the glyph part decides
    // the outcome alone.
    if (dialog->IsParagraph()) {
        CParaAttsFlat paraBase;
        dialog->FillParaFlat(paraBase);
        CParaAttsFlat paraStyle;
        if (sheet)
            paraStyle = CParaAttsFlat(*sheet->ResolveParaAtts(dialog->GetParaStyleName()));
        Kernel::CPtr<CParaAttsDelta> para = Story::Delta(paraBase, paraStyle);
        para->Remove(CAttKey(ParaString::StyleName));
        formatter.DescribeParaAtts(paraBase, *para, paraText);
    }
    QString text;
    if (glyphText.IsEmpty() && paraText.IsEmpty()) {
        text = LoadResString(IDS_NONE).ToQString();
        m_pClear->setEnabled(false);
    } else {
        text = glyphText.ToQString();
        if (!glyphText.IsEmpty() && !paraText.IsEmpty())
            text += QStringLiteral("\r\n");
        text += paraText.ToQString();
        m_pClear->setEnabled(true);
    }
    m_pDescription->setPlainText(text);
}

// After the dialog has cleared, the strings are taken from the lists again, so the styles selected
// there stand. Refresh then works out what formatting is left.
void TextStyleOptionsStyle::ClearLocalFormatting()
{
    GetDialog()->ClearToStyle();
    Exchange(true);
    Refresh();
}
