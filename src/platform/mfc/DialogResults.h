#pragma once

// Results of modal dialogs and message boxes, and the message-box types,
// with their Windows values (callers store and compare them as numbers).
enum : int
{
    IDOK = 1,
    IDCANCEL = 2,
    IDABORT = 3,
    IDRETRY = 4,
    IDIGNORE = 5,
    IDYES = 6,
    IDNO = 7,
    // The two answers of MB_YESNOTOALL that Windows' own boxes lack.
    IDYESTOALL = 14,
    IDNOTOALL = 15,
};

enum : unsigned
{
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_ABORTRETRYIGNORE = 0x2,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5,
    // Yes, No, Yes to All, No to All: a question asked once for each of
    // many items, whose "to all" answers stand for the rest.
    MB_YESNOTOALL = 0x6,
    MB_TYPEMASK = 0xF,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_ICONMASK = 0xF0,
    // The second button is the default (No in a Yes/No question).
    MB_DEFBUTTON2 = 0x100,
};
