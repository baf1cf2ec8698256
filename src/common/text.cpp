/*
 * Builds text in fixed buffers, cutting what does not fit. AppendText does the copying: it
 * measures the text already there, adds what fits and terminates it. CopyText, AppendChar and
 * FillInText go through it, so they cut and report in the same way.
 */
#include "common/text.h"

size_t BoundedLength(const wchar_t* s, size_t cchMax)
{
    size_t n = 0;
    while (n < cchMax && s[n] != L'\0')
        ++n;
    return n;
}

bool AppendText(wchar_t* dest, size_t cchDest, const wchar_t* src)
{
    if (cchDest == 0)
        return false;
    size_t used = BoundedLength(dest, cchDest);
    if (used == cchDest) {           // unterminated on entry: terminate, drop src
        dest[cchDest - 1] = L'\0';
        return src[0] == L'\0';
    }
    size_t i = 0;
    // One place stays free for the terminator: with "ab" in a buffer of 4, appending "cde" gives
    // "abc" and false.
    while (src[i] != L'\0' && used + 1 < cchDest)
        dest[used++] = src[i++];
    dest[used] = L'\0';
    return src[i] == L'\0';
}

bool CopyText(wchar_t* dest, size_t cchDest, const wchar_t* src)
{
    if (cchDest == 0)
        return false;
    dest[0] = L'\0';
    return AppendText(dest, cchDest, src);
}

void TerminateReceivedText(wchar_t* buffer, size_t cchBuffer, uint32_t cbReceived)
{
    if (cchBuffer == 0)
        return;
    // Round up: an odd trailing byte is still a character received.
    size_t end = (static_cast<size_t>(cbReceived) + 1) / 2;
    // Five bytes give end 3; a full buffer gives up its last character to the terminator.
    if (end >= cchBuffer)
        end = cchBuffer - 1;
    buffer[end] = L'\0';
}

bool AppendChar(wchar_t* dest, size_t cchDest, wchar_t c)
{
    const wchar_t one[2] = {c, L'\0'};
    return AppendText(dest, cchDest, one);
}

bool FillInText(wchar_t* dest, size_t cchDest, const wchar_t* pattern, const wchar_t* value)
{
    if (cchDest == 0)
        return false;
    dest[0] = L'\0';
    bool whole = true;
    for (const wchar_t* p = pattern; *p != L'\0'; ++p) {
        if (p[0] == L'%' && p[1] == L'1') {
            // The append comes before "&& whole", so it runs even after a cut, and an earlier
            // false stays.
            whole = AppendText(dest, cchDest, value) && whole;
            ++p;
        } else {
            whole = AppendChar(dest, cchDest, *p) && whole;
        }
    }
    return whole;
}
