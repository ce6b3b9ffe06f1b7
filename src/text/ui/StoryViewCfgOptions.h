#pragma once

#include "platform/common/properties/VCConfigurableFile.h"
#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

template <typename Owner> class AttributeTable;

// The story editor's display settings, one set for the process: read from
// the user's "Textora Options" file as each story view opens and written
// as it closes; the views, edit controls and display filters read them
// whenever they lay out or draw.
class StoryViewCfgOptions : public VCObject, public PropertyExchangeHandler, public VCConfigurableFile
{
    DECLARE_SERIAL(StoryViewCfgOptions)

public:
    // Page units of 1/72,000 inch.
    static constexpr int kMinRightIndent = 8503;
    static constexpr int kDefaultHeight = 12000;
    static constexpr UINT kStrDefaultFont = 1237;

    StoryViewCfgOptions() = default;

    // The editor font and plain paragraphs replace the story's own format.
    bool GetShowLayoutMode() const { return m_bLayoutMode; }
    void SetShowLayoutMode(bool on) { m_bLayoutMode = on; }
    bool GetShowStyleNameMode() const { return m_bStyleNames; }
    void SetShowStyleNameMode(bool on) { m_bStyleNames = on; }
    bool GetShowCharsSpecial() const { return m_bSpecial; }
    void SetShowCharsSpecial(bool on) { m_bSpecial = on; }
    bool GetShowCharsSpaces() const { return m_bSpaces; }
    void SetShowCharsSpaces(bool on) { m_bSpaces = on; }
    bool GetIsNotePaneVisible() const { return m_bNotePane; }
    void SetIsNotePaneVisible(bool on) { m_bNotePane = on; }
    bool GetIsShowFieldDescriptions() const { return m_bFieldDescriptions; }
    void SetIsShowFieldDescriptions(bool on) { m_bFieldDescriptions = on; }
    bool GetShowParaAlignment() const { return m_bParaAlignment; }
    void SetShowParaAlignment(bool on) { m_bParaAlignment = on; }
    bool GetShowCharBasicAtts() const { return m_bCharBasicAtts; }
    void SetShowCharBasicAtts(bool on) { m_bCharBasicAtts = on; }
    bool GetShowLists() const { return m_bLists; }
    void SetShowLists(bool on) { m_bLists = on; }
    // Percent; the view keeps it within its limits.
    double GetZoom() const { return m_dZoom; }
    void SetZoom(double zoom) { m_dZoom = zoom; }
    int GetMinRightIndent() const { return m_nMinRightIndent; }
    void SetMinRightIndent(int indent) { m_nMinRightIndent = indent; }
    int GetDefaultHeight() const { return m_nDefaultHeight; }
    void SetDefaultHeight(int height) { m_nDefaultHeight = height; }
    const CString& GetFont() const { return m_font; }
    void SetFont(const CString& font) { m_font = font; }

    bool operator==(const StoryViewCfgOptions& other) const;

    // "Data\Textora Options.zip" in the user's data folder, or where
    // "Directories\Textora Options" says.
    CString GetConfigFile() const override;
    // The story's own formatting, no pane or marks, field descriptions,
    // zoom 100 and the editor font at 12 points.
    void SetDefaults() override;

    void Serialize(CArchive& ar) override;
    // Every key in table order; a missing key reads as its default.
    bool ExchangeProperties(PropertyExchange& ex) override;
    static const AttributeTable<StoryViewCfgOptions>& GetAttributeTable();

protected:
    bool ReadConfigFile(const CString& path) override;
    bool WriteConfigFile(const CString& path) override;

private:
    bool m_bLayoutMode = true;
    bool m_bStyleNames = false;
    bool m_bSpecial = false;
    bool m_bSpaces = false;
    bool m_bNotePane = true;
    bool m_bFieldDescriptions = true;
    bool m_bParaAlignment = false;
    bool m_bCharBasicAtts = false;
    bool m_bLists = false;
    // Loaded or reset before a view reads it; 100 until then.
    double m_dZoom = 100.0;
    int m_nMinRightIndent = kMinRightIndent;
    int m_nDefaultHeight = kDefaultHeight;
    CString m_font;
};

// The process's one instance, made on the first call.
StoryViewCfgOptions& GetStoryViewOptions();
