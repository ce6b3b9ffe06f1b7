/*
 * Declares the abstract callbacks that deliver a story's text as a stream: runs of bytes, special
 * characters and fields, mixed with calls that each set one attribute. Most setters carry a single
 * value and name no story or paragraph, so an implementation has to keep track of the current
 * target itself. Nothing is stored here.
 */
#pragma once

#include <QByteArray>

#include <cstdint>

#include "platform/oldimport/OldRecord.h"

// What the reader tells about the text of an old document's stories, their
// styles and the default attributes, in this order of operations.
class CDN6TextImporter
{
public:
    virtual ~CDN6TextImporter() = default;
    virtual void BeginText(int storyId, int ignored, int mode) = 0;
    virtual void EndText() = 0;
    virtual void DefineStyle(const QByteArray& name) = 0;
    virtual void BeginParagraph(const OldRecord& paragraph) = 0;
    // Ignored4 to Ignored6 are named by place, counted from 0 at BeginText without the destructor.
    virtual void Ignored4(int value) = 0;
    virtual void Ignored5(int value) = 0;
    virtual void Ignored6(int value) = 0;
    // The text arrives as bytes and the call names no encoding, so decoding is left to the
    // implementation.
    virtual void InsertText(const QByteArray& text) = 0;
    virtual void EndParagraph(int kind) = 0;
    virtual void InsertSpecialCharacter(std::uint8_t code) = 0;
    virtual void InsertSoftHyphen(int ignored) = 0;
    virtual void InsertField(int type, int format, int ignored1, int ignored2, int ignored3) = 0;
    virtual void InsertUserField(int ignored, int code, int ignored1, int ignored2, int ignored3) = 0;
    virtual void InsertMergeField(const QByteArray& name, int ignored) = 0;
    virtual void InsertWizardString(const QByteArray& first, const QByteArray& second, const QByteArray& third,
                                    const QByteArray& fourth) = 0;
    virtual void InsertIndexMark(const QByteArray& mainText, const QByteArray& subText) = 0;
    // Declared before BeginHyperlink: the list gives places, not the sequence of calls.
    virtual void EndHyperlink(int ignored) = 0;
    virtual void BeginHyperlink(int ignored, const OldRecord& link) = 0;
    virtual void AddTabStop(const OldRecord& tabStop) = 0;
    // The number in this name is not its place, which is 19 by the count that gives Ignored4 its
    // 4.
    virtual void SetParaInt15(int value) = 0;
    // list is a pointer, as is dropCap below, where AddTabStop takes a reference; an
    // implementation must allow for null in both.
    virtual void SetList(const OldRecord* list) = 0;
    virtual void SetDropCap(const OldRecord* dropCap) = 0;
    virtual void SetIndent(int which, int value) = 0;
    // Takes a 16-bit integer despite its name. An override must repeat the exact type, or it
    // declares a new function and leaves the class abstract.
    virtual void SetGlyphFloat1(std::int16_t value) = 0;
    virtual void SetFontRelative1(int value) = 0;
    virtual void SetFontRelative2(int value) = 0;
    virtual void SetFontRelative3(int value) = 0;
    virtual void SetFontRelative4(int value) = 0;
    virtual void SetFontRelative5(int value) = 0;
    virtual void SetParaInt9(int value) = 0;
    virtual void SetParaInt10(int value) = 0;
    virtual void SetParaInt11(int value) = 0;
    virtual void SetFontSize(int size) = 0;
    virtual void SetFontStyle(int flags) = 0;
    virtual void SetTextBlockWidth(int width) = 0;
    virtual void SetFontName(const QByteArray& face) = 0;
    virtual void SetAlignment(int code) = 0;
    virtual void SetTextColour(int colourRef) = 0;
    virtual void SetTextPattern(int pattern) = 0;
    virtual void SetTextShade(int shade) = 0;
    virtual void SetGlyphInt14(int value) = 0;
    // The reverse case: Int in the name, but a float parameter, so storing it in an int would drop
    // the fraction.
    virtual void SetGlyphInt18(float value) = 0;
    virtual void SetLineSpacingFactor(int percent) = 0;
    virtual void SetLineSpacing(int value) = 0;
    virtual void SetGlyphFloat0(int percent) = 0;
    virtual void SetGlyphInt2(int value) = 0;
    virtual void SetGlyphInt1(int flag) = 0;
    virtual void SetLineSpacingMode(int flag) = 0;
    virtual void SetGlyphBoolPair(int which) = 0;
    virtual void SetSpaceAfterPercent(int percent) = 0;
    virtual void SetSpaceAfter(int value) = 0;
    virtual void SetSpaceAfterRelative(int flag) = 0;
    virtual void SetParaBool5(int flag) = 0;
    virtual void SetGlyphInt15(int value) = 0;
    virtual void EndParagraphAttributes() = 0;
};
