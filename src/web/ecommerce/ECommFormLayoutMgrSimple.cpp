/*
 * Lays out the items as a table whose columns line up from row to row. Measure first goes through
 * all items to be arranged and leaves the column widths and the header height in m_Columns and
 * m_nHeaderHeight; Layout then places each item using them, so both must work on the same items
 * and count. Descriptions stand above their item's row, and the button goes to the right of the
 * whole table.
 */
#include "web/ecommerce/ECommFormLayoutMgrSimple.h"

#include <algorithm>

#include "model/forms/WebFormObjectInfo.h"
#include "model/text/frames/Frame.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(ECommFormLayoutMgrSimple, ECommFormLayoutMgr, 1)

CString ECommFormLayoutMgrSimple::GetName() const
{
    return u"Simple";
}

unsigned ECommFormLayoutMgrSimple::GetCapabilities() const
{
    // The two extra labels have their place on the labels row, over the name and price columns.
    return OffersPicture | OffersShortDescription | OffersLongDescription | OffersQuantityLabel |
           OffersItemLabel | OffersPriceLabel;
}

const AttributeTable<ECommFormLayoutMgrSimple>& ECommFormLayoutMgrSimple::GetAttributeTable()
{
    static const AttributeTable<ECommFormLayoutMgrSimple> table(RUNTIME_CLASS(ECommFormLayoutMgrSimple),
                                                                &ECommFormLayoutMgr::GetAttributeTable());
    return table;
}

// Sets the prompt's flag to whether the option has an edit box or a combo box; radio buttons, a
// fixed value or a placeholder alone leave it false. A prompt without a tag is left as it is, and
// an equal flag is not written again, which avoids a needless undoable change.
void ECommFormLayoutMgrSimple::MarkPromptLabelNext(ECommVisitorItem& item, int option)
{
    Frame* prompt = item.m_OptionPrompt[option];
    if (!prompt)
        return;
    const bool next = item.m_OptionEdit[option].IsValid() || item.m_OptionCombo[option].IsValid();
    const WebFormObjectInfo* tag = prompt->GetWebFormObjectInfo(false);
    if (!tag || tag->GetLabelNextWebFormItem() == next)
        return;
    // SetTag takes a whole tag, so the present one is copied and its other values are kept.
    WebFormObjectInfo changed = *tag;
    changed.SetLabelNextWebFormItem(next);
    SetTag(prompt, changed);
}

// Finds the widest object of each column over the first count items, and the tallest label for the
// header. It is more than a measurement: it also updates the prompts' tags through
// MarkPromptLabelNext.
void ECommFormLayoutMgrSimple::Measure(ECommObjectVisitor& items, int count)
{
    // Widths only ever grow below, so values from an earlier layout would keep the columns too
    // wide.
    m_Columns = Columns();
    m_nHeaderHeight = 0;
    const auto widen = [](int& column, const CSize& size) { column = std::max<int>(column, size.cx); };
    const auto header = [&](Frame* label) {
        m_nHeaderHeight = std::max<int>(m_nHeaderHeight, SizeOf(label).cy);
    };
    for (int i = 0; i < count; ++i) {
        ECommVisitorItem& item = items.GetItem(i);
        widen(m_Columns.include, SizeOf(item.m_IncludeBox));
        widen(m_Columns.picture, SizeOf(item.m_Picture));
        widen(m_Columns.name, SizeOf(item.m_pNameText));
        widen(m_Columns.name, SizeOf(item.m_pItemLabel));
        header(item.m_pItemLabel);
        for (int o = 0; o < ECommVisitorItem::kOptionSlots; ++o) {
            int& column = m_Columns.options[o];
            widen(column, SizeOf(item.m_OptionPrompt[o]));
            widen(column, SizeOf(item.m_FixedValueText[o]));
            // The column keeps the smallest control width even when the edit box itself is
            // narrower.
            if (item.m_OptionEdit[o].IsValid())
                widen(column, CSize(std::max<LONG>(SizeOf(item.m_OptionEdit[o]).cx, kMinControlWidth), 0));
            widen(column, SizeOf(item.m_OptionCombo[o]));
            if (item.m_DummyOption[o].IsValid())
                widen(column, CSize(std::max<LONG>(SizeOf(item.m_DummyOption[o]).cx, kMinControlWidth), 0));
            const std::vector<Frame*>& texts = item.m_OptionRadioTexts[o];
            for (std::size_t r = 0; r < item.m_OptionRadios[o].size(); ++r) {
                const CSize radio = SizeOf(item.m_OptionRadios[o][r]);
                // There can be fewer texts than radio buttons; a button beyond the last text is
                // measured alone.
                const CSize text = SizeOf(r < texts.size() ? texts[r] : nullptr);
                // Without this test an empty slot would still widen the column by a gap.
                if (radio.cx || text.cx)
                    widen(column, CSize(radio.cx + kGap + text.cx, 0));
            }
            header(item.m_OptionPrompt[o]);
            MarkPromptLabelNext(item, o);
        }
        widen(m_Columns.quantity, SizeOf(item.m_pQuantityLabel));
        if (item.m_QuantityEdit.IsValid())
            widen(m_Columns.quantity,
                  CSize(std::max<LONG>(SizeOf(item.m_QuantityEdit).cx, kMinControlWidth), 0));
        header(item.m_pQuantityLabel);
        widen(m_Columns.price, SizeOf(item.m_pPriceLabel));
        widen(m_Columns.price, SizeOf(item.m_pPriceText));
        header(item.m_pPriceLabel);
    }
    widen(m_Columns.button, SizeOf(items.GetFormButton()));
}

// Walks the items from the top with y, and across each one with x. Within an option's column the
// controls are placed at the same x, and only advance moves on, by the width Measure found and not
// by the object's own, which is what keeps the rows aligned.
void ECommFormLayoutMgrSimple::Layout()
{
    if (!IsReady())
        return;
    ECommObjectVisitor items = CollectItems();
    const int count = CountItemsToLayout(items);
    Measure(items, count);

    int y = kGap;
    int right = 0;
    for (int i = 0; i < count; ++i) {
        ECommVisitorItem& item = items.GetItem(i);
        for (Frame* description : {item.m_pShortDesc, item.m_pLongDesc}) {
            if (!description)
                continue;
            const CSize size = SizeOf(description, kDescriptionWidth);
            PlaceAt(description, kGap, y, size);
            y += size.cy + kGap;
            // A description wider than the table pushes the button and the form's right edge out
            // with it.
            right = std::max<int>(right, kGap + size.cx + kGap);
        }
        const int labels = y;
        // When no item has a label the two rows are one, and the controls start directly at y.
        const int controls = m_nHeaderHeight ? y + m_nHeaderHeight + kGap : y;
        int rowHeight = 0;
        int x = kGap;
        // A column that is empty in all items takes neither width nor gap.
        const auto advance = [&](int column) {
            if (column)
                x += column + kGap;
        };
        // Places an object on the controls row and lets it raise the row's height; x stays where
        // it is.
        const auto control = [&](DrawObject* object, int smallest) {
            const CSize size = SizeOf(object, 0, smallest);
            PlaceAt(object, x, controls, size);
            rowHeight = std::max<int>(rowHeight, size.cy);
        };
        const auto label = [&](DrawObject* object) { PlaceAt(object, x, labels, SizeOf(object)); };

        control(item.m_IncludeBox.GetPageObject(), 0);
        advance(m_Columns.include);
        if (DrawObject* picture = item.m_Picture.GetPageObject()) {
            const CSize size = SizeOf(picture);
            PlaceAt(picture, x, labels, size);
            // The picture starts on the labels row, but the row height counts from the controls
            // row: with a header of 300, a gap of 100 and a picture 1000 high, 600 counts.
            rowHeight = std::max<int>(rowHeight, labels + size.cy - controls);
        }
        advance(m_Columns.picture);
        label(item.m_pItemLabel);
        control(item.m_pNameText, 0);
        advance(m_Columns.name);
        for (int o = 0; o < ECommVisitorItem::kOptionSlots; ++o) {
            label(item.m_OptionPrompt[o]);
            control(item.m_FixedValueText[o], 0);
            control(item.m_OptionEdit[o].GetPageObject(), kMinControlWidth);
            control(item.m_OptionCombo[o].GetPageObject(), 0);
            control(item.m_DummyOption[o].GetPageObject(), kMinControlWidth);
            const std::vector<Frame*>& texts = item.m_OptionRadioTexts[o];
            // The radio buttons run downwards from the controls row with a position of their own,
            // so the next column starts at the top again.
            int row = controls;
            for (std::size_t r = 0; r < item.m_OptionRadios[o].size(); ++r) {
                DrawObject* radio = item.m_OptionRadios[o][r].GetPageObject();
                Frame* text = r < texts.size() ? texts[r] : nullptr;
                if (!radio && !text)
                    continue;
                const CSize radioSize = SizeOf(radio);
                const CSize textSize = SizeOf(text);
                PlaceAt(radio, x, row, radioSize);
                PlaceAt(text, x + radioSize.cx + kGap, row, textSize);
                const int height = std::max(radioSize.cy, textSize.cy);
                // Counts to the bottom of this line without the gap after it: two lines of 200
                // with a gap of 100 make 500.
                rowHeight = std::max(rowHeight, row + height - controls);
                row += height + kGap;
            }
            advance(m_Columns.options[o]);
        }
        label(item.m_pQuantityLabel);
        control(item.m_QuantityEdit.GetPageObject(), kMinControlWidth);
        advance(m_Columns.quantity);
        label(item.m_pPriceLabel);
        control(item.m_pPriceText, 0);
        advance(m_Columns.price);
        // An item that gave the row no height leaves y just below its descriptions.
        if (rowHeight)
            y = controls + rowHeight + kGap;
        // x already includes the gap after the last column.
        right = std::max(right, x);
    }

    // To the right of the table, its bottom on the last row's.
    const ObjectLocation& button = items.GetFormButton();
    const CSize buttonSize = SizeOf(button);
    // y lies a gap below the last row, so with y 1000, a gap of 100 and a button 300 high the
    // button stands at 600 and ends at 900 with the row. A button taller than the table is held at
    // 0.
    const int buttonY = std::max<int>(0, y - buttonSize.cy - kGap);
    PlaceAt(button, right, buttonY, buttonSize);
    int width = right;
    if (m_Columns.button)
        width += m_Columns.button + kGap;
    // A button held at 0 can reach below the table, and the form must then grow to enclose it.
    const int height = std::max<int>(y, buttonY + buttonSize.cy + kGap);
    FinishWithSize(CSize(width, height));
}
