/*
 * Gives commands their defaults: an undoable edit that accepts any target but does not repeat,
 * merge or clone. BaseDo, Undo and Redo are left to derived classes.
 */
#include "platform/common/VCCmd.h"

IMPLEMENT_DYNAMIC(VCCmd, CObject)

VCCmd::~VCCmd() = default;

CString VCCmd::GetDescription(int) const
{
    return CString();
}

bool VCCmd::IsEdit() const
{
    return true;
}

bool VCCmd::IsSelectOnly() const
{
    return false;
}

bool VCCmd::CanBaseDo(CObject*) const
{
    return true;
}

bool VCCmd::CanUndo() const
{
    return true;
}

bool VCCmd::CanRepeat(CObject*) const
{
    return false;
}

bool VCCmd::CanMerge(const VCCmd*) const
{
    return false;
}

bool VCCmd::CanClone() const
{
    return false;
}

long VCCmd::GetOldEditVersion() const
{
    return m_lOldEditVersion;
}

int VCCmd::GetSize() const
{
    // Counts the object itself, not memory it points to; a command holding large data needs its
    // own override.
    return GetRuntimeClass()->m_nObjectSize;
}

bool VCCmd::IsTemporary() const
{
    return m_bTemporary;
}

void VCCmd::SetOldEditVersion(long version)
{
    m_lOldEditVersion = version;
}

void VCCmd::SetTemporary(bool temporary)
{
    m_bTemporary = temporary;
}

void VCCmd::Merge(VCCmd*)
{
}

VCCmd* VCCmd::CloneForRepeat() const
{
    return nullptr;
}
