#pragma once
// The text of an element in XML a test reads back (a task's definition):
// the first <tag>...</tag> after the first "<within" where that is given.
// "(absent)" where there is none. Enough for XML that holds no element of
// the same name inside itself.
#include <string>

inline std::wstring XmlElement(const std::wstring& xml, const std::wstring& tag, const std::wstring& within = L"")
{
    const size_t from = within.empty() ? 0 : xml.find(L"<" + within);
    const std::wstring open = L"<" + tag + L">";
    const size_t at = from == std::wstring::npos ? std::wstring::npos : xml.find(open, from);
    if (at == std::wstring::npos)
        return L"(absent)";
    const size_t start = at + open.size();
    return xml.substr(start, xml.find(L"</" + tag + L">", start) - start);
}
