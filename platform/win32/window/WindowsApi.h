#pragma once

// The Windows API for the window layer, the common controls' included. <windows.h> names MessageBox
// as a macro, which would rename the platform's own MessageBox class in every file that sees it; the
// API's MessageBoxW is called by its own name instead.
#include <windows.h>
// After <windows.h>, whose types it uses.
#include <commctrl.h>
#undef MessageBox
