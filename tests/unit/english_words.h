#pragma once
// The keys' words as the program's STRINGTABLE has them, for the tests of
// the texts made from them.
#include "keys/key_names.h"

inline const KeyWords kEnglishKeyWords{L"Ctrl", L"Win", L"Alt",   L"Shift", L"Num\u00a0", L"Num\u00a0Del",
                                       L"Left", L"Up",  L"Right", L"Down"};
