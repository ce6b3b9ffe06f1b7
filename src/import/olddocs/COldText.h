#pragma once

#include "platform/oldimport/CDN6TextImporter.h"

class COldDocuments;

// Takes the text of an old document's stories, their styles and default
// attributes for the document its importer builds.
class COldText : public CDN6TextImporter
{
public:
    explicit COldText(COldDocuments& importer) : m_importer(importer) {}

    void BeginText(int storyId, int ignored, int mode) override;
    void EndText() override;
    void DefineStyle(const QByteArray& name) override;
    void BeginParagraph(const OldRecord& paragraph) override;
    void Ignored4(int value) override;
    void Ignored5(int value) override;
    void Ignored6(int value) override;
    void InsertText(const QByteArray& text) override;
    void EndParagraph(int kind) override;
    void InsertSpecialCharacter(std::uint8_t code) override;
    void InsertSoftHyphen(int ignored) override;
    void InsertField(int type, int format, int ignored1, int ignored2, int ignored3) override;
    void InsertUserField(int ignored, int code, int ignored1, int ignored2, int ignored3) override;
    void InsertMergeField(const QByteArray& name, int ignored) override;
    void InsertWizardString(const QByteArray& first, const QByteArray& second, const QByteArray& third, const QByteArray& fourth) override;
    void InsertIndexMark(const QByteArray& mainText, const QByteArray& subText) override;
    void EndHyperlink(int ignored) override;
    void BeginHyperlink(int ignored, const OldRecord& link) override;
    void AddTabStop(const OldRecord& tabStop) override;
    void SetParaInt15(int value) override;
    void SetList(const OldRecord* list) override;
    void SetDropCap(const OldRecord* dropCap) override;
    void SetIndent(int which, int value) override;
    void SetGlyphFloat1(std::int16_t value) override;
    void SetFontRelative1(int value) override;
    void SetFontRelative2(int value) override;
    void SetFontRelative3(int value) override;
    void SetFontRelative4(int value) override;
    void SetFontRelative5(int value) override;
    void SetParaInt9(int value) override;
    void SetParaInt10(int value) override;
    void SetParaInt11(int value) override;
    void SetFontSize(int size) override;
    void SetFontStyle(int flags) override;
    void SetTextBlockWidth(int width) override;
    void SetFontName(const QByteArray& face) override;
    void SetAlignment(int code) override;
    void SetTextColour(int colourRef) override;
    void SetTextPattern(int pattern) override;
    void SetTextShade(int shade) override;
    void SetGlyphInt14(int value) override;
    void SetGlyphInt18(float value) override;
    void SetLineSpacingFactor(int percent) override;
    void SetLineSpacing(int value) override;
    void SetGlyphFloat0(int percent) override;
    void SetGlyphInt2(int value) override;
    void SetGlyphInt1(int flag) override;
    void SetLineSpacingMode(int flag) override;
    void SetGlyphBoolPair(int which) override;
    void SetSpaceAfterPercent(int percent) override;
    void SetSpaceAfter(int value) override;
    void SetSpaceAfterRelative(int flag) override;
    void SetParaBool5(int flag) override;
    void SetGlyphInt15(int value) override;
    void EndParagraphAttributes() override;

private:
    COldDocuments& m_importer;
};
