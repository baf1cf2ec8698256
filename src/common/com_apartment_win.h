#pragma once
// COM on the program's one GUI thread, started at the first use that needs
// it (a shortcut written, a screen reader's question) and ended at shutdown:
// a start that needs neither loads no OLE library.
bool EnsureComApartment();
void ReleaseComApartment();
