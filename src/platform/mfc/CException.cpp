/*
 * Turns failures into exceptions that carry a cause or a detail, and builds their message only
 * when it is asked for. Each derived class keeps plain values from its constructor, and its
 * GetErrorMessage composes the text from them; what() reaches that text through the virtual call,
 * so a new exception type needs no what() of its own. System error numbers pass through
 * ErrnoToCause, which folds them into the causes the file message switch knows.
 */
#include "platform/mfc/CException.h"

#include <cerrno>

namespace {

// A full stop closes the text only when no name follows: "The disk is full." against "The disk is
// full: /tmp/a.bin".
CString WithName(const char16_t* text, const CString& name)
{
    if (name.IsEmpty())
        return CString(text) + u".";
    return CString(text) + u": " + name;
}

} // namespace

bool CException::GetErrorMessage(CString& message) const
{
    message = u"Unknown error.";
    return false;
}

// The text is kept in m_what because the caller gets a bare pointer: it stays valid until the next
// what() on the same object or until the object is destroyed. The result of GetErrorMessage is
// ignored, since the base fills in a text even when it returns false.
const char* CException::what() const noexcept
{
    // The function is noexcept, so an exception from building or converting the text would end the
    // program; the literal returned instead needs no allocation.
    try {
        CString message;
        GetErrorMessage(message);
        m_what = message.ToUtf8();
    } catch (...) {
        return "exception";
    }
    return m_what.constData();
}

CInvalidArgException::CInvalidArgException(const CString& detail) : m_strDetail(detail)
{
}

bool CInvalidArgException::GetErrorMessage(CString& message) const
{
    message = u"Invalid argument";
    message += m_strDetail.IsEmpty() ? CString(u".") : u": " + m_strDetail;
    return true;
}

void AfxThrowInvalidArgException()
{
    throw CInvalidArgException();
}

CArchiveException::CArchiveException(int cause, const CString& archiveName, const CString& reason)
    : m_cause(cause), m_strFileName(archiveName), m_strReason(reason)
{
}

bool CArchiveException::GetErrorMessage(CString& message) const
{
    // A given reason replaces the whole message: neither the cause text nor the archive name is
    // added to it.
    if (!m_strReason.IsEmpty()) {
        message = m_strReason;
        return true;
    }
    const char16_t* text = u"Archive error";
    switch (m_cause) {
    case none:
        text = u"No archive error";
        break;
    case genericException:
        text = u"Archive error";
        break;
    case readOnly:
        text = u"Tried to write to an archive opened for reading";
        break;
    case endOfFile:
        text = u"Unexpected end of the archive";
        break;
    case writeOnly:
        text = u"Tried to read from an archive opened for writing";
        break;
    case badIndex:
        text = u"The archive holds a count, length or object reference that is out of range";
        break;
    case badClass:
        text = u"The archive holds an object of an unknown or unexpected class";
        break;
    case badSchema:
        text = u"The archive holds an object version that cannot be read";
        break;
    }
    message = WithName(text, m_strFileName);
    return true;
}

CFileException::CFileException(int cause, LONG osError, const CString& fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(fileName)
{
}

bool CFileException::GetErrorMessage(CString& message) const
{
    // Stays in use for a cause outside the enum: 99 with the name a.dat reads "File error: a.dat".
    const char16_t* text = u"File error";
    switch (m_cause) {
    case none:
        text = u"No file error";
        break;
    case genericException:
        text = u"File error";
        break;
    case fileNotFound:
        text = u"The file was not found";
        break;
    case badPath:
        text = u"The path is not valid";
        break;
    case tooManyOpenFiles:
        text = u"Too many open files";
        break;
    case accessDenied:
        text = u"Access to the file was denied";
        break;
    case invalidFile:
        text = u"The file is not open or not valid";
        break;
    case removeCurrentDir:
        text = u"The current folder cannot be removed";
        break;
    case directoryFull:
        text = u"The folder is full";
        break;
    case badSeek:
        text = u"The file position cannot be set";
        break;
    case hardIO:
        text = u"A hardware error occurred while using the file";
        break;
    case sharingViolation:
        text = u"The file is in use";
        break;
    case lockViolation:
        text = u"The file is locked";
        break;
    case diskFull:
        text = u"The disk is full";
        break;
    case endOfFile:
        text = u"Unexpected end of the file";
        break;
    }
    message = WithName(text, m_strFileName);
    return true;
}

// Several error numbers can share one cause, so the number cannot be recovered from the result;
// m_lOsError is where an exception keeps it. EROFS and EEXIST both become accessDenied, for
// example, and a number not listed becomes genericException.
int CFileException::ErrnoToCause(int error)
{
    switch (error) {
    case 0:
        return none;
    case ENOENT:
        return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
        return badPath;
    case EMFILE:
    case ENFILE:
        return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
        return accessDenied;
    case EBADF:
        return invalidFile;
    case ESPIPE:
    case EOVERFLOW:
        return badSeek;
    case EIO:
        return hardIO;
    case ETXTBSY:
    case EBUSY:
        return sharingViolation;
    case ENOLCK:
    case EDEADLK:
        return lockViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return diskFull;
    default:
        return genericException;
    }
}

CFormatException::CFormatException(const CString& detail) : m_strDetail(detail)
{
}

bool CFormatException::GetErrorMessage(CString& message) const
{
    message = u"Format error: " + m_strDetail;
    return true;
}
