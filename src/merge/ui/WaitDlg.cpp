/*
 * Supplies the title and a fixed 100; the rest comes from the base progress window.
 */
#include "merge/ui/WaitDlg.h"

#include "platform/ui/DialogText.h"

namespace {
constexpr UINT IDS_WAIT_TITLE = 24069;
}

WaitDlg::WaitDlg(QWidget* parent) : VUIProgressDlg(DialogText(IDS_WAIT_TITLE), 100, parent) {}
