#include "import/olddocs/COldText.h"

#include "platform/mfc/CException.h"

namespace {

// Text is not taken yet: a document that has any fails to import rather
// than open without it.
[[noreturn]] void TextNotReadYet()
{
    throw CInvalidArgException(CString(u"old documents' text is not read yet"));
}

} // namespace

void COldText::BeginText(int, int, int)
{
    TextNotReadYet();
}

void COldText::EndText()
{
    TextNotReadYet();
}

void COldText::DefineStyle(const QByteArray&)
{
    TextNotReadYet();
}

void COldText::BeginParagraph(const OldRecord&)
{
    TextNotReadYet();
}

void COldText::Ignored4(int)
{
    TextNotReadYet();
}

void COldText::Ignored5(int)
{
    TextNotReadYet();
}

void COldText::Ignored6(int)
{
    TextNotReadYet();
}

void COldText::InsertText(const QByteArray&)
{
    TextNotReadYet();
}

void COldText::EndParagraph(int)
{
    TextNotReadYet();
}

void COldText::InsertSpecialCharacter(std::uint8_t)
{
    TextNotReadYet();
}

void COldText::InsertSoftHyphen(int)
{
    TextNotReadYet();
}

void COldText::InsertField(int, int, int, int, int)
{
    TextNotReadYet();
}

void COldText::InsertUserField(int, int, int, int, int)
{
    TextNotReadYet();
}

void COldText::InsertMergeField(const QByteArray&, int)
{
    TextNotReadYet();
}

void COldText::InsertWizardString(const QByteArray&, const QByteArray&, const QByteArray&, const QByteArray&)
{
    TextNotReadYet();
}

void COldText::InsertIndexMark(const QByteArray&, const QByteArray&)
{
    TextNotReadYet();
}

void COldText::EndHyperlink(int)
{
    TextNotReadYet();
}

void COldText::BeginHyperlink(int, const OldRecord&)
{
    TextNotReadYet();
}

void COldText::AddTabStop(const OldRecord&)
{
    TextNotReadYet();
}

void COldText::SetParaInt15(int)
{
    TextNotReadYet();
}

void COldText::SetList(const OldRecord*)
{
    TextNotReadYet();
}

void COldText::SetDropCap(const OldRecord*)
{
    TextNotReadYet();
}

void COldText::SetIndent(int, int)
{
    TextNotReadYet();
}

void COldText::SetGlyphFloat1(std::int16_t)
{
    TextNotReadYet();
}

void COldText::SetFontRelative1(int)
{
    TextNotReadYet();
}

void COldText::SetFontRelative2(int)
{
    TextNotReadYet();
}

void COldText::SetFontRelative3(int)
{
    TextNotReadYet();
}

void COldText::SetFontRelative4(int)
{
    TextNotReadYet();
}

void COldText::SetFontRelative5(int)
{
    TextNotReadYet();
}

void COldText::SetParaInt9(int)
{
    TextNotReadYet();
}

void COldText::SetParaInt10(int)
{
    TextNotReadYet();
}

void COldText::SetParaInt11(int)
{
    TextNotReadYet();
}

void COldText::SetFontSize(int)
{
    TextNotReadYet();
}

void COldText::SetFontStyle(int)
{
    TextNotReadYet();
}

void COldText::SetTextBlockWidth(int)
{
    TextNotReadYet();
}

void COldText::SetFontName(const QByteArray&)
{
    TextNotReadYet();
}

void COldText::SetAlignment(int)
{
    TextNotReadYet();
}

void COldText::SetTextColour(int)
{
    TextNotReadYet();
}

void COldText::SetTextPattern(int)
{
    TextNotReadYet();
}

void COldText::SetTextShade(int)
{
    TextNotReadYet();
}

void COldText::SetGlyphInt14(int)
{
    TextNotReadYet();
}

void COldText::SetGlyphInt18(float)
{
    TextNotReadYet();
}

void COldText::SetLineSpacingFactor(int)
{
    TextNotReadYet();
}

void COldText::SetLineSpacing(int)
{
    TextNotReadYet();
}

void COldText::SetGlyphFloat0(int)
{
    TextNotReadYet();
}

void COldText::SetGlyphInt2(int)
{
    TextNotReadYet();
}

void COldText::SetGlyphInt1(int)
{
    TextNotReadYet();
}

void COldText::SetLineSpacingMode(int)
{
    TextNotReadYet();
}

void COldText::SetGlyphBoolPair(int)
{
    TextNotReadYet();
}

void COldText::SetSpaceAfterPercent(int)
{
    TextNotReadYet();
}

void COldText::SetSpaceAfter(int)
{
    TextNotReadYet();
}

void COldText::SetSpaceAfterRelative(int)
{
    TextNotReadYet();
}

void COldText::SetParaBool5(int)
{
    TextNotReadYet();
}

void COldText::SetGlyphInt15(int)
{
    TextNotReadYet();
}

void COldText::EndParagraphAttributes()
{
    TextNotReadYet();
}
