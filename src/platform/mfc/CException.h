#pragma once

#include <QByteArray>

#include <exception>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// Base of the platform's exceptions. They are thrown by value and caught by
// reference; the message is what GetErrorMessage gives, what() its UTF-8 form.
class CException : public std::exception
{
public:
    CException() = default;
    CException(const CException&) = default;
    CException& operator=(const CException&) = default;
    ~CException() override = default;

    // True and the message when the exception has one.
    virtual bool GetErrorMessage(CString& message) const;
    const char* what() const noexcept override;

private:
    mutable QByteArray m_what;
};

// A call with an argument outside what the operation accepts (an index past
// the end, a negative length).
class CInvalidArgException : public CException
{
public:
    explicit CInvalidArgException(const CString& detail = CString());
    bool GetErrorMessage(CString& message) const override;

    CString m_strDetail;
};

[[noreturn]] void AfxThrowInvalidArgException();

// An archive that cannot be read or written as asked.
class CArchiveException : public CException
{
public:
    enum
    {
        none = 0,
        genericException = 1,
        readOnly = 2,  // writing into an archive that is loading
        endOfFile = 3, // reading past the end
        writeOnly = 4, // reading from an archive that is storing
        badIndex = 5,  // a count, length or object index that cannot be right
        badClass = 6,  // a class that is unknown or not the one asked for
        badSchema = 7  // a stored schema the class cannot read
    };

    // reason: what was wrong with the input, in words a user can read
    // ("the package holds too many parts"); it becomes the message.
    explicit CArchiveException(int cause = none, const CString& archiveName = CString(),
                               const CString& reason = CString());
    bool GetErrorMessage(CString& message) const override;

    int m_cause;
    CString m_strFileName;
    CString m_strReason;
};

// A file operation that failed. m_lOsError is the system's error number
// (errno) when one is known, else -1.
class CFileException : public CException
{
public:
    enum
    {
        none = 0,
        genericException = 1,
        fileNotFound = 2,
        badPath = 3,
        tooManyOpenFiles = 4,
        accessDenied = 5,
        invalidFile = 6,
        removeCurrentDir = 7,
        directoryFull = 8,
        badSeek = 9,
        hardIO = 10,
        sharingViolation = 11,
        lockViolation = 12,
        diskFull = 13,
        endOfFile = 14
    };

    explicit CFileException(int cause = none, LONG osError = -1, const CString& fileName = CString());
    bool GetErrorMessage(CString& message) const override;

    // The cause for a system error number.
    static int ErrnoToCause(int error);

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

// A format that does not match its arguments (CString::Format with a format
// held in a string).
class CFormatException : public CException
{
public:
    explicit CFormatException(const CString& detail);
    bool GetErrorMessage(CString& message) const override;

    CString m_strDetail;
};
