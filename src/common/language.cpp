#include "common/language.h"

#include "common/text.h"
#include "res/resource.h"

// The numbers are Windows' (winnt.h); language_win.cpp ties them.
const Language kLanguages[kLanguageCount] = {
    {L"en-US", 0x09, 0x01, IDS_LANGUAGE_NAME_EN},
    {L"de-DE", 0x07, 0x01, IDS_LANGUAGE_NAME_DE},
    {L"fr-FR", 0x0C, 0x01, IDS_LANGUAGE_NAME_FR},
    {L"it-IT", 0x10, 0x01, IDS_LANGUAGE_NAME_IT},
    {L"ja-JP", 0x11, 0x01, IDS_LANGUAGE_NAME_JA},
    {L"zh-CN", 0x04, 0x02, IDS_LANGUAGE_NAME_ZH_CN},
};

size_t FindLanguageTag(const wchar_t* tag)
{
    if (tag == nullptr)
        return kLanguageCount;
    for (size_t i = 0; i < kLanguageCount; ++i) {
        const wchar_t* a = tag;
        const wchar_t* b = kLanguages[i].tag;
        while (*a != L'\0' && FoldAsciiCase(*a) == FoldAsciiCase(*b)) {
            ++a;
            ++b;
        }
        if (*a == L'\0' && *b == L'\0')
            return i;
    }
    return kLanguageCount;
}

size_t ChooseLanguage(const wchar_t* storedTag, uint16_t userLanguage)
{
    const size_t stored = FindLanguageTag(storedTag);
    if (stored != kLanguageCount)
        return stored;
    for (size_t i = 0; i < kLanguageCount; ++i) {
        if (LanguageId(kLanguages[i]) == userLanguage)
            return i;
    }
    // Another country's German, French, Italian or Chinese reads the one we
    // have: Austria's German, Canada's French, Taiwan's Chinese in the
    // simplified script, which its readers read better than English.
    const uint16_t primary = userLanguage & 0x3FF;
    for (size_t i = 0; i < kLanguageCount; ++i) {
        if (kLanguages[i].primary == primary)
            return i;
    }
    return kEnglish;
}
