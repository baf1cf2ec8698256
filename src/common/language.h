#pragma once
// The languages the program speaks, and which one a start speaks: the
// stored choice where it names one of them, else Windows' display language
// for the user, exactly or by its primary language, else English.
#include <cstddef>
#include <cstdint>

struct Language {
    const wchar_t* tag;     // as stored in the Language setting, "de-DE"
    uint16_t primary;       // Windows' primary language number (LANG_GERMAN)
    uint16_t sub;           // and its sublanguage (SUBLANG_GERMAN)
    unsigned ownNameId;     // the language's name in itself, the same in every language
};

constexpr size_t kLanguageCount = 6;
// English first: the language every other falls back to.
extern const Language kLanguages[kLanguageCount];
constexpr size_t kEnglish = 0;

// A language identifier as Windows packs it (MAKELANGID).
constexpr uint16_t LanguageId(uint16_t primary, uint16_t sub)
{
    return static_cast<uint16_t>((sub << 10) | primary);
}
constexpr uint16_t LanguageId(const Language& language)
{
    return LanguageId(language.primary, language.sub);
}

// The index of the language whose tag is tag, in any ASCII case;
// kLanguageCount where none is (an empty or null tag included).
size_t FindLanguageTag(const wchar_t* tag);

// The index of the language a start speaks: storedTag's where it names one,
// else the one of userLanguage (GetUserDefaultUILanguage) exactly, else the
// first of its primary language, else English.
size_t ChooseLanguage(const wchar_t* storedTag, uint16_t userLanguage);
