#pragma once

// Every field option class with the accessor name of its value and its
// value class: X(Name, Class, ValueClass).
#define TESSARY_FORM_OPTIONS(X) \
    X(Alignment, CAlignmentProperty, CEnumProperty) \
    X(BackgroundColour, CBackgroundColourProperty, CFillProperty) \
    X(BorderColour, CBorderColourProperty, CFillProperty) \
    X(BorderStyle, CBorderStyleProperty, CEnumProperty) \
    X(ButtonLayout, CButtonLayoutProperty, CEnumProperty) \
    X(ButtonStyle, CButtonStyleProperty, CEnumProperty) \
    X(Caption, CCaptionProperty, CStringProperty) \
    X(CaptionDown, CCaptionDownProperty, CStringProperty) \
    X(CaptionRollover, CCaptionRolloverProperty, CStringProperty) \
    X(CommitOnSelect, CCommitOnSelectProperty, CIntProperty) \
    X(CurrentBool, CCurrentBoolProperty, CIntProperty) \
    X(CurrentString, CCurrentStringProperty, CStringProperty) \
    X(CurrentUIntArray, CCurrentUIntArrayProperty, CUIntArrayProperty) \
    X(DefaultBool, CDefaultBoolProperty, CIntProperty) \
    X(DefaultString, CDefaultStringProperty, CStringProperty) \
    X(DefaultUIntArray, CDefaultUIntArrayProperty, CUIntArrayProperty) \
    X(Display, CDisplayProperty, CEnumProperty) \
    X(Editable, CEditableProperty, CIntProperty) \
    X(Exportable, CExportableProperty, CIntProperty) \
    X(FieldGroup, CFieldGroupProperty, CStringProperty) \
    X(FieldWarning, CFieldWarningProperty, CIntProperty) \
    X(FileSelect, CFileSelectProperty, CIntProperty) \
    X(FillColour, CFillColourProperty, CFillProperty) \
    X(Font, CFontProperty, CStringProperty) \
    X(FontSize, CFontSizeProperty, CStringProperty) \
    X(Highlight, CHighlightProperty, CEnumProperty) \
    X(Icon, CIconProperty, CStringProperty) \
    X(IconDown, CIconDownProperty, CStringProperty) \
    X(IconRollover, CIconRolloverProperty, CStringProperty) \
    X(ItemName, CItemNameProperty, CStringProperty) \
    X(ItemNameList, CItemNameListProperty, CStringArrayProperty) \
    X(ItemTextList, CItemTextListProperty, CStringArrayProperty) \
    X(LineWidth, CLineWidthProperty, CEnumProperty) \
    X(Locked, CLockedProperty, CIntProperty) \
    X(MaxChar, CMaxCharProperty, CIntProperty) \
    X(MultiLine, CMultiLineProperty, CIntProperty) \
    X(MultiSelect, CMultiSelectProperty, CIntProperty) \
    X(Name, CNameProperty, CStringProperty) \
    X(Orientate, COrientateProperty, CEnumProperty) \
    X(Password, CPasswordProperty, CIntProperty) \
    X(ReadOnly, CReadOnlyProperty, CIntProperty) \
    X(Required, CRequiredProperty, CIntProperty) \
    X(Scrollable, CScrollableProperty, CIntProperty) \
    X(Sorted, CSortedProperty, CIntProperty) \
    X(SpellCheck, CSpellCheckProperty, CIntProperty) \
    X(SubmitName, CSubmitNameProperty, CStringProperty) \
    X(Toggle, CToggleProperty, CIntProperty) \
    X(ToolTip, CToolTipProperty, CStringProperty) \
    X(UnisonSelect, CUnisonSelectProperty, CIntProperty)
