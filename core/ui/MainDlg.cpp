#include "core/ui/MainDlg.h"

IMainDlg* g_pMainDlg = nullptr;
QFont* g_pProjectSetFont = nullptr;
