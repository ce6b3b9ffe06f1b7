/*
 * Sets formulas and typed texts in small tables and checks the values, shown texts and
 * recalculation that follow. The usual path is SetText on a cell, then RefreshChangedCells or
 * NotifyCommandEnd to bring the table up to date, and then a comparison of the value, the text or
 * the evaluation count. Qt's default locale is state shared by the whole process, so a test that
 * depends on it holds a LocaleScope, which puts the old locale back when it ends.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "TableDump.h"
#include "platform/table/CExpression.h"
#include "platform/table/CTableFormat.h"
#include "platform/table/CTableFormatter.h"
#include "platform/table/GlyphFieldTableExpression.h"
#include "platform/story/events/CChangeStoryEvent.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CStory.h"

#include <string>

using namespace Table;
using namespace TableTest;

namespace {

// Shown values follow the locale the test sets.
class LocaleScope
{
public:
    // The old default must be copied before setDefault replaces it, and the member initialiser
    // runs ahead of the body. UpdateLocale comes after setDefault, here and in the destructor, so
    // that it runs with the new default in place.
    explicit LocaleScope(const QLocale& locale) : m_old(QLocale())
    {
        QLocale::setDefault(locale);
        CExpression::UpdateLocale();
    }
    // Each scope restores the locale it found, so scopes nest as long as they end in reverse
    // order, which locals in a block do.
    ~LocaleScope()
    {
        QLocale::setDefault(m_old);
        CExpression::UpdateLocale();
    }

private:
    QLocale m_old;
};

// Gives each kind of value a distinct look, so that one string comparison checks both kind and
// content: the text ab2 shows as 'ab2' in quotes, a number shows bare, and an error reaches the
// default branch and shows its code, such as #REF!.
std::string Show(const CValue& v)
{
    switch (v.GetKind()) {
    case CValue::Kind::Empty: return "(empty)";
    case CValue::Kind::Number: return CTableFormatter::WriteNumber(v.GetNumber()).ToQString().toStdString();
    case CValue::Kind::String: return "'" + v.GetText().ToQString().toStdString() + "'";
    default: return v.GetText().ToQString().toStdString();
    }
}

} // namespace

TEST(FormulaTest, FormulaValues)
{
    // The C locale makes the point the decimal sign, which the typed 2.5 in C2 and the expected
    // results rely on.
    LocaleScope c(QLocale::c());
    // A1 2, B1 3, C1 "x", A2 10, B2 empty, C2 "2.5"
    Fixture f(4, 3);
    // The outer list runs down the rows and the inner one across the columns. Row 3 and column D
    // stay blank, which leaves D3 free for the formula under test.
    f.SetTexts({{u"2", u"3", u"x"}, {u"10", u"", u"2.5"}});
    // Powers group from the right, so 2^3^2 is 2^9 = 512, and a leading minus applies after the
    // power, so -2^2 is -4. Subtraction and division group from the left: 12/4/3 is 1. An empty
    // cell is 0 in arithmetic but is not counted: AVERAGE(B2) has nothing to divide by and gives
    // #VALUE!. Over a block, the "x" is passed over while the typed 2.5 counts, so SUM(A1:C2,1) is
    // 2+3+10+2.5+1 = 18.5. Comparisons give 1 or 0, ignore case, and place a number before a text.
    const std::pair<const char16_t*, const char*> rows[] = {
        {u"=1+2*3", "7"},
        {u"=(1+2)*3", "9"},
        {u"=2^3^2", "512"},
        {u"=-2^2", "-4"},
        {u"=2^-1", "0.5"},
        {u"=10-4-3", "3"},
        {u"=12/4/3", "1"},
        {u"=A1*B1+A2", "16"},
        {u"=a1 + b1", "5"},
        {u"=B2+1", "1"},
        {u"=C2*2", "5"},
        {u"=SUM(A1:B2)", "15"},
        {u"=SUM(A1:C2,1)", "18.5"},
        {u"=AVERAGE(A1:B1)", "2.5"},
        {u"=AVERAGE(B2)", "#VALUE!"},
        {u"=MIN(A1:A2,-1)", "-1"},
        {u"=MAX(A1:C2)", "10"},
        {u"=COUNT(A1:C2)", "4"},
        {u"=COUNT(A1,C1,B2)", "1"},
        {u"=IF(A1>B1,\"big\",\"small\")", "'small'"},
        {u"=IF(A1<B1,A2)", "10"},
        {u"=IF(0,1)", "0"},
        {u"=ROUND(2.345,2)", "2.35"},
        {u"=ROUND(-2.5)", "-3"},
        {u"=ROUND(1234,-2)", "1200"},
        {u"=ABS(-3)", "3"},
        {u"=\"a\"&\"b\"&A1", "'ab2'"},
        {u"=C1&\" \"&C2", "'x 2.5'"},
        {u"=\"say \"\"hi\"\"\"", "'say \"hi\"'"},
        {u"=1+2=3", "1"},
        {u"=A1<>2", "0"},
        {u"=\"abc\"=\"ABC\"", "1"},
        {u"=\"b\">\"a\"", "1"},
        {u"=2<=\"a\"", "1"},
        {u"=1/0", "#DIV/0!"},
        {u"=A1/B2", "#DIV/0!"},
        {u"=0^-1", "#DIV/0!"},
        {u"=C1+1", "#VALUE!"},
        {u"=SUM(1/0,2)", "#DIV/0!"},
        {u"=1e308*10", "#NUM!"},
        {u"=Z99", "#REF!"},
        {u"=#REF!+1", "#REF!"},
        {u"=FOO(1)", "#NAME?"},
        {u"=ABS(1,2)", "#VALUE!"},
        {u"=1+", "#SYNTAX!"},
        {u"=(1", "#SYNTAX!"},
        {u"=1 2", "#SYNTAX!"},
        {u"=A1:B2", "#VALUE!"},
        {u"=\"open", "#SYNTAX!"},
        {u"=1,5", "#SYNTAX!"},
        // The function flyout's functions.
        {u"=AVG(A1:B1)", "2.5"},
        {u"=SQRT(A1*8)", "4"},
        {u"=SQRT(-1)", "#NUM!"},
        {u"=ACOS(2)", "#NUM!"},
        {u"=ASIN(1)*2=PI()", "1"},
        {u"=ROUND(ATAN(1)*4,5)", "3.14159"},
        {u"=COS(0)+SIN(0)+TAN(0)", "1"},
        {u"=COSH(0)+SINH(0)+TANH(0)", "1"},
        {u"=DEGREES(PI())", "180"},
        {u"=RADIANS(180)=PI()", "1"},
        {u"=POW(A1,10)", "1024"},
        {u"=POW(0,-1)", "#DIV/0!"},
        {u"=AND(A1,B1,1)", "1"},
        {u"=AND(A1:B2)", "1"},
        {u"=AND(1,0)", "0"},
        {u"=OR(0,0)", "0"},
        {u"=OR(0,A2)", "1"},
        {u"=NOT(0)", "1"},
        {u"=NOT(A1)", "0"},
        {u"=NOT(C1)", "#VALUE!"},
        {u"=CONCATENATE(C1,\"-\",A1,C2)", "'x-22.5'"},
        {u"=PI(1)", "#VALUE!"},
        {u"=POW(2)", "#VALUE!"},
    };
    // The same cell serves every row, so each SetText must also replace the formula and the value
    // or error left by the row before.
    CCell* cell = f.table.GetCell(3, 2);
    for (const auto& [formula, expected] : rows) {
        SCOPED_TRACE(QString::fromUtf16(formula).toStdString());
        cell->SetText(CString(formula));
        f.table.RefreshChangedCells();
        EXPECT_EQ(Show(cell->GetValue()), expected);
        // This holds for the error rows too: "=1+" has the value #SYNTAX! but the cell still
        // counts as a formula, not as plain text.
        EXPECT_TRUE(cell->ContainsExpression());
    }
}

TEST(FormulaTest, NestingBeyondTheBoundIsAnErrorValue)
{
    Fixture f(1, 1);
    CCell* cell = f.table.GetCell(0, 0);
    for (int depth : {10, 50, 1000}) {
        SCOPED_TRACE(depth);
        // Depth 10 gives ten opening parentheses, a 1 and ten closing ones, so the text is well
        // formed at each depth and only the nesting can make it fail.
        const QString text = u'=' + QString(depth, u'(') + u'1' + QString(depth, u')');
        cell->SetText(CString(text));
        f.table.RefreshChangedCells();
        // Depths 10 and 50 must work and 1000 must fail. The 60 only separates these cases in the
        // test; it doesn't fix the exact bound.
        EXPECT_EQ(Show(cell->GetValue()), depth < 60 ? "1" : "#NEST!");
    }
    // A long run of signs nests without any parentheses. It must also end in an error value, and
    // here that is #SYNTAX! and not #NEST!.
    cell->SetText(CString(u'=' + QString(100000, u'-') + u'1'));
    f.table.RefreshChangedCells();
    EXPECT_EQ(Show(cell->GetValue()), "#SYNTAX!");
}

TEST(FormulaTest, ShownTextsFollowFormatsAndTheLocale)
{
    LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    Fixture f(2, 1);
    CCell* cell = f.table.GetCell(0, 0);
    cell->SetText(CString(u"=1234.5*2"));
    // The text is read only after the command end, which evaluates the formula: 1234.5*2 is 2469,
    // shown without decimals as no format is set yet.
    f.table.NotifyCommandEnd();
    EXPECT_EQ(cell->GetText(), CString(u"2469"));
    const CTableFormat grouped(CString(u"#,##0.00"));
    // Setting the format is enough to change the shown text; no refresh stands between this call
    // and the comparison.
    cell->SetFormat(&grouped);
    EXPECT_EQ(cell->GetText(), CString(u"2,469.00"));
    {
        // The inner scope ends with the block and gives the United States locale back to the outer
        // one.
        LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
        // The value stays 2469. Relocate makes the cell show it again under the new default, where
        // point and comma swap roles.
        cell->Relocate();
        EXPECT_EQ(cell->GetText(), CString(u"2.469,00"));
        // Typed numbers read in the user's locale too; formulas never.
        f.table.GetCell(1, 0)->SetText(CString(u"2,5"));
        cell->SetText(CString(u"=B1*2"));
        f.table.RefreshChangedCells();
        // The typed "2,5" is two and a half under the German locale, and 2.5*2 is 5. Read with the
        // comma as a group sign it would be 25, and the result 50.
        EXPECT_EQ(Show(cell->GetValue()), "5");
    }
}

// What a cell's typed text reads as, in the user's locale: numbers in
// either form, and texts that are no number (words, infinities).
TEST(FormulaTest, TypedTextsReadAsNumbersOrNot)
{
    // The value counts only where number is true; the 0 in the other rows is a filler that is not
    // compared.
    struct Row
    {
        const char16_t* text;
        bool number;
        double value;
    };
    // Blanks around a number, a leading sign, group signs and exponents are accepted. The whole
    // text must be a number, though: "12 apples" is refused despite its start, and so are empty
    // and blank texts.
    const Row english[] = {
        {u"12", true, 12},        {u"  -3.5 ", true, -3.5}, {u"1,234.5", true, 1234.5}, {u"2e3", true, 2000},
        {u".5", true, 0.5},       {u"+7", true, 7},         {u"kind 12", false, 0},     {u"row 7", false, 0},
        {u"  Word", false, 0},    {u"inf", false, 0},       {u"NaN", false, 0},         {u"12 apples", false, 0},
        {u"", false, 0},          {u"   ", false, 0},
    };
    LocaleScope scope(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const Row& row : english) {
        SCOPED_TRACE(QString::fromUtf16(row.text).toStdString());
        // No row expects -1, so a ParseInput that returned true without writing a result would be
        // caught.
        double value = -1;
        EXPECT_EQ(CTableFormatter::ParseInput(CString(row.text), value), row.number);
        if (row.number)
            EXPECT_DOUBLE_EQ(value, row.value);
    }
    // This scope and the Arabic one below last to the end of the test on top of the first. They
    // unwind in reverse: Arabic, German, United States, then the locale found at the start.
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    double value = 0;
    EXPECT_TRUE(CTableFormatter::ParseInput(CString(u"1.234,5"), value));
    EXPECT_DOUBLE_EQ(value, 1234.5);
    LocaleScope arabic(QLocale(QLocale::Arabic, QLocale::Egypt));
    // The two characters are the Arabic-Indic digits one and two, so native digits must read as
    // 12.
    EXPECT_TRUE(CTableFormatter::ParseInput(CString(u"\u0661\u0662"), value));
    EXPECT_DOUBLE_EQ(value, 12);
}

// A formula stands in its cell's story as one field that shows its value
// in the cell's number format; the field follows the value in place, the
// laid-out line shows the value, and plain text replaces the field.
TEST(FormulaTest, AFormulaCellsStoryHoldsOneFieldShowingItsValue)
{
    LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    Fixture f(2, 1);
    CCell* a1 = f.table.GetCell(0, 0);
    CCell* b1 = f.table.GetCell(1, 0);
    a1->SetText(CString(u"4"));
    b1->SetText(CString(u"=A1/8"));
    // The pattern multiplies by 100 and keeps one decimal: 4/8 is 0.5 and shows as 50.0%.
    const CTableFormat percent(CString(u"0.0%"));
    b1->SetFormat(&percent);
    f.table.NotifyCommandEnd();
    // Looks the field up anew on every call, because the test changes the cell in between. A
    // formula's story must have exactly two states with the field first; another size, or another
    // kind of glyph in front, gives null.
    const auto field = [&]() -> const GlyphFieldTableExpression* {
        Story::CStory* story = b1->GetStory();
        if (!story || story->size() != 2)
            return nullptr;
        return dynamic_cast<const GlyphFieldTableExpression*>(story->GetState(0).GetGlyph());
    };
    // Recomposes the cell and joins the glyphs generated for its first line. The story holds the
    // value as one field, so this shows that the layout has spread it into characters. Without a
    // composed line the result is empty and the comparison fails instead of crashing.
    const auto shownOnTheLine = [&] {
        b1->ReCompose();
        const auto composed = b1->GetColumn()->GetComposed();
        std::u32string text;
        if (composed && !composed->lines.empty())
            for (const Story::CLogGlyphState& glyph : composed->lines.front().GetGenerated())
                text += glyph.GetGlyph()->Get();
        return text;
    };
    // An ASSERT, because the lines below dereference the pointer.
    ASSERT_NE(field(), nullptr);
    EXPECT_EQ(field()->GetExpressionText(), CString(u"=A1/8"));
    EXPECT_EQ(field()->GetFormat(), percent);
    EXPECT_EQ(field()->GetShown(), CString(u"50.0%"));
    EXPECT_EQ(b1->GetText(), CString(u"50.0%"));
    EXPECT_EQ(shownOnTheLine(), U"50.0%");

    // Keeps the address to compare after the change. Equal text alone could also come from a new
    // field put in the old one's place; an equal pointer shows that the field in the story was
    // updated. With A1 at 2, the value is 2/8 = 0.25, or 25.0%.
    const GlyphFieldTableExpression* held = field();
    a1->SetText(CString(u"2"));
    f.table.NotifyCommandEnd();
    EXPECT_EQ(field(), held) << "the field changes in place";
    EXPECT_EQ(field()->GetShown(), CString(u"25.0%"));
    EXPECT_EQ(shownOnTheLine(), U"25.0%");

    b1->SetText(CString(u"plain"));
    EXPECT_EQ(field(), nullptr);
    EXPECT_EQ(b1->GetStory()->GetText(), CString(u"plain"));
}

TEST(FormulaTest, RefreshRecomputesOnlyDependents)
{
    Fixture f(3, 4);
    // A chain down column A, and an unrelated formula in C1.
    f.table.GetCell(0, 0)->SetText(CString(u"1"));
    f.table.GetCell(0, 1)->SetText(CString(u"=A1+1"));
    f.table.GetCell(0, 2)->SetText(CString(u"=A2*10"));
    // B1 reads the whole chain and stands ahead of A2 and A3 in the grid's row order, so
    // evaluation has to follow the references, not the positions: 1 + 2 + 20 = 23.
    f.table.GetCell(1, 0)->SetText(CString(u"=SUM(A1:A3)"));
    f.table.GetCell(2, 0)->SetText(CString(u"=7"));
    f.table.RefreshChangedCells();
    // The count covers formulas only: A2, A3, B1 and C1. The plain number in A1 adds nothing.
    EXPECT_EQ(f.table.GetLastEvaluationCount(), 4);
    EXPECT_EQ(Show(f.table.GetCell(1, 0)->GetValue()), "23");

    f.table.GetCell(0, 0)->SetText(CString(u"2"));
    f.table.RefreshChangedCells();
    // A2, A3 and B1, each once and after what it reads.
    EXPECT_EQ(f.table.GetLastEvaluationCount(), 3);
    // A1 is now 2, so A2 is 3, A3 is 30 and B1 is 2+3+30 = 35. C1 reads none of them and is left
    // out of the count.
    EXPECT_EQ(Show(f.table.GetCell(0, 2)->GetValue()), "30");
    EXPECT_EQ(Show(f.table.GetCell(1, 0)->GetValue()), "35");

    f.table.GetCell(0, 2)->SetText(CString(u"=A2*100"));
    f.table.RefreshChangedCells();
    // Only A3 and its reader B1 are evaluated; A2 lies before A3 in the chain and keeps its 3. A3
    // becomes 300 and B1 2+3+300 = 305.
    EXPECT_EQ(f.table.GetLastEvaluationCount(), 2);
    EXPECT_EQ(Show(f.table.GetCell(1, 0)->GetValue()), "305");

    // With nothing changed since the last refresh, a second one must do no work and must also
    // reset the count to 0.
    f.table.RefreshChangedCells();
    EXPECT_EQ(f.table.GetLastEvaluationCount(), 0);
}

TEST(FormulaTest, CircularReferencesGiveAnErrorAndRecover)
{
    Fixture f(3, 1);
    f.table.GetCell(0, 0)->SetText(CString(u"=B1+1"));
    f.table.GetCell(1, 0)->SetText(CString(u"=A1+1"));
    // C1 is not in the loop of A1 and B1, but it reads A1 and so takes on the error.
    f.table.GetCell(2, 0)->SetText(CString(u"=A1*2"));
    f.table.RefreshChangedCells();
    EXPECT_EQ(Show(f.table.GetCell(0, 0)->GetValue()), "#CIRC!");
    EXPECT_EQ(Show(f.table.GetCell(1, 0)->GetValue()), "#CIRC!");
    EXPECT_EQ(Show(f.table.GetCell(2, 0)->GetValue()), "#CIRC!");
    EXPECT_EQ(f.table.GetCell(2, 0)->GetText(), CString(u"#CIRC!"));
    // A formula reading itself.
    f.table.GetCell(1, 0)->SetText(CString(u"=SUM(A1:C1)"));
    f.table.RefreshChangedCells();
    // The block A1:C1 contains B1 itself, and its other two cells lead back to B1 as well.
    EXPECT_EQ(Show(f.table.GetCell(1, 0)->GetValue()), "#CIRC!");
    // Breaking the loop computes every cell again.
    f.table.GetCell(1, 0)->SetText(CString(u"4"));
    f.table.RefreshChangedCells();
    // With B1 a plain 4, A1 is 4+1 = 5 and C1 is 5*2 = 10. Neither cell was set again, so the
    // earlier error must not stick to them.
    EXPECT_EQ(Show(f.table.GetCell(0, 0)->GetValue()), "5");
    EXPECT_EQ(Show(f.table.GetCell(2, 0)->GetValue()), "10");
}

TEST(FormulaTest, ReferencesFollowInsertedAndDeletedRows)
{
    Fixture f(2, 4);
    f.SetTexts({{u"1", u"=A1+A3"}, {u"2", u"=SUM(A1:A3)"}, {u"3", u""}, {u"", u"=A2*2"}});
    f.table.RefreshChangedCells();
    ASSERT_EQ(Show(f.table.GetCell(1, 1)->GetValue()), "6");
    // The arguments are a count and an index: one row goes in at index 1, ahead of A2. References
    // to A2 and below move down by one while A1 stays, and the block A1:A3 grows to A1:A4 because
    // its end moves. The formula in B4 moves too and is found at row index 4.
    ASSERT_TRUE(f.table.InsY(1, 1));
    EXPECT_EQ(f.table.GetCell(1, 0)->GetFormula(), CString(u"=A1+A4"));
    EXPECT_EQ(f.table.GetCell(1, 2)->GetFormula(), CString(u"=SUM(A1:A4)"));
    EXPECT_EQ(f.table.GetCell(1, 4)->GetFormula(), CString(u"=A3*2"));
    f.table.RefreshChangedCells();
    // The old A3 with its 3 is now A4, so the result is 1 + 3.
    EXPECT_EQ(Show(f.table.GetCell(1, 0)->GetValue()), "4");
    // Deleting the row a formula reads gives #REF!; a block shrinks.
    ASSERT_TRUE(f.table.DelY(1, 3));
    // The row at index 3 is the one holding A4. The lost reference is written into the formula
    // text itself, while the A1 beside it stays.
    EXPECT_EQ(f.table.GetCell(1, 0)->GetFormula(), CString(u"=A1+#REF!"));
    EXPECT_EQ(f.table.GetCell(1, 2)->GetFormula(), CString(u"=SUM(A1:A3)"));
    f.table.RefreshChangedCells();
    EXPECT_EQ(Show(f.table.GetCell(1, 0)->GetValue()), "#REF!");
    // A1 to A3 now hold 1, the inserted empty cell and 2, which add up to 3.
    EXPECT_EQ(Show(f.table.GetCell(1, 2)->GetValue()), "3");
    EXPECT_EQ(f.table.GetCell(1, 0)->GetText(), CString(u"#REF!"));
    // Columns as well.
    ASSERT_TRUE(f.table.DelX(1, 0));
    // Column A held the whole block, so nothing is left to shrink to. The formula's own cell moves
    // from column 1 to column 0.
    EXPECT_EQ(f.table.GetCell(0, 2)->GetFormula(), CString(u"=SUM(#REF!)"));
}

TEST(FormulaTest, NumberFormats)
{
    LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Row
    {
        CTableFormat format;
        double value;
        const char16_t* text;
    };
    // A true after the pattern lets decimals show beyond it: #,## gives 1,234,567.891 with it and
    // 1,234,568 without. Halves round away from zero, so 2.5 without places is 3, and -0.4 rounded
    // to nothing loses its sign. Where # stands for a digit, a zero is dropped: 0.5 is .5 in #.##
    // and 50% in 0.#%. With kAutoPlaces, a third argument of 2 limits 2/3 to 0.67. An empty
    // pattern hides binary noise, so 0.1 + 0.2 shows as 0.3.
    const Row rows[] = {
        {CTableFormat(CString(u"#,##"), true), 1234567.891, u"1,234,567.891"},
        {CTableFormat(CString(u"#,##")), 1234567.891, u"1,234,568"},
        {CTableFormat(CString(u"0.#%"), true), 0.12345, u"12.345%"},
        {CTableFormat(CString(u"#,##0")), 1234567.5, u"1,234,568"},
        {CTableFormat(CString(u"0")), -0.4, u"0"},
        {CTableFormat(CString(u"0.00")), 3, u"3.00"},
        {CTableFormat(CString(u"0.000")), -1.23456, u"-1.235"},
        {CTableFormat(CString(u"#.##")), 0.5, u".5"},
        {CTableFormat(CString(u"0.#%")), 0.1234, u"12.3%"},
        {CTableFormat(CString(u"0.#%")), 0.5, u"50%"},
        {CTableFormat(CString(u"0%")), 1.006, u"101%"},
        {CTableFormat(CString(u"$#,##0.00")), -1234.5, u"-$1,234.50"},
        {CTableFormat(CString(u"0.0 kg")), 2, u"2.0 kg"},
        {CTableFormat(CTableFormat::Currency, 2), 1234.5, u"$1,234.50"},
        {CTableFormat(CTableFormat::Number, CTableFormat::kAutoPlaces), 1234.125, u"1,234.125"},
        {CTableFormat(CTableFormat::Number, CTableFormat::kAutoPlaces, 2), 2.0 / 3, u"0.67"},
        {CTableFormat(CTableFormat::Number, 0), 2.5, u"3"},
        {CTableFormat(CTableFormat::Percent, 1), 0.25, u"25.0%"},
        {CTableFormat(CString()), 0.1 + 0.2, u"0.3"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.format.GetPattern().ToQString().toStdString() + " " + std::to_string(r.value));
        EXPECT_EQ(r.format.GetString(CValue::Number(r.value)), CString(r.text));
    }
    // Texts and errors show as they are.
    EXPECT_EQ(CTableFormat(CString(u"0.00")).GetString(CValue::String(CString(u"n/a"))), CString(u"n/a"));
    EXPECT_EQ(CTableFormat(CString(u"0.00")).GetString(CValue::Error(CString(u"#REF!"))), CString(u"#REF!"));
    {
        LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(CTableFormat(CString(u"#,##0.00")).GetString(CValue::Number(1234.5)), CString(u"1.234,50"));
        // The Currency kind takes its sign from the locale, a euro sign here and a dollar in the
        // rows above.
        EXPECT_EQ(CTableFormat(CTableFormat::Currency, 2).GetString(CValue::Number(3)), CString(u"\u20ac3,00"));
    }
    // The count is of decimals worth showing, not of those in the stored binary value: 0.1 + 0.2
    // needs one, -0.0025 needs four, and 1/3, which never ends, stops at ten.
    const std::pair<double, int> places[] = {{1, 0}, {1.5, 1}, {1.25, 2}, {0.1 + 0.2, 1}, {1.0 / 3, 10}, {-2.5e-3, 4}};
    for (const auto& [value, count] : places)
        EXPECT_EQ(CTableFormatter::GetAutoDecimalPlaces(value), count) << value;
}

// AVG is read as AVERAGE, and a formula is written back with the first
// name of its function.
TEST(FormulaTest, FunctionsAreWrittenBackByTheirFirstName)
{
    const std::pair<const char16_t*, const char16_t*> rows[] = {
        {u"=avg(A1:B2)", u"=AVERAGE(A1:B2)"},
        {u"=PI()*2", u"=PI()*2"},
        {u"=CONCATENATE(A1,\"x\")", u"=CONCATENATE(A1,\"x\")"},
        {u"=POW(2,3)+SQRT(4)", u"=POW(2,3)+SQRT(4)"},
    };
    for (const auto& [typed, written] : rows) {
        SCOPED_TRACE(QString::fromUtf16(typed).toStdString());
        // The braces matter: with parentheses this line would declare a function. No table is
        // needed, as parsing and writing back work on the expression alone.
        const CExpression expression{CString(typed)};
        EXPECT_TRUE(expression.IsValid());
        EXPECT_EQ(expression.GetText(), CString(written));
    }
}

// A story changed to text starting with '=' makes the cell's formula, but
// not while characters are being typed (refresh suspended): "=A1+" is no
// formula yet, and the editor commits it when the cell is left.
TEST(FormulaTest, TypedFormulasWaitWhileTyping)
{
    LocaleScope c(QLocale::c());
    Fixture f(2, 1);
    f.SetTexts({{u"2", u""}});
    CCell* cell = f.table.GetCell(1, 0);
    // The suspension must be in place before the story event arrives, because the event is what
    // would turn the text into a formula.
    f.table.SetSuppressRefresh(true, false);
    cell->GetStory()->SetText(CString(u"=A1+"));
    // The test delivers the event itself after changing the story. Taken as a formula now, "=A1+"
    // would replace the user's half-typed text with #SYNTAX!.
    f.table.OnChangeStory(Story::CChangeStoryEvent(cell->GetStory()));
    EXPECT_FALSE(cell->ContainsExpression());
    EXPECT_EQ(cell->GetText(), CString(u"=A1+"));
    f.table.SetSuppressRefresh(false, false);
    // Once the suspension is lifted, a new text and its own event follow, and these make the
    // formula: A1 is 2, so the value is 3.
    cell->GetStory()->SetText(CString(u"=A1+1"));
    f.table.OnChangeStory(Story::CChangeStoryEvent(cell->GetStory()));
    f.table.RefreshChangedCells();
    ASSERT_TRUE(cell->ContainsExpression());
    EXPECT_EQ(Show(cell->GetValue()), "3");
}
