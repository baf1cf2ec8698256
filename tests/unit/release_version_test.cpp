// The forms of the version that cmake/version.cmake gives the build, run as
// the build runs it, and the order of the releases by the comparisons of
// the tools that offer updates: winget's, Scoop's, and the installer's own
// downgrade check. The comparisons are written from the rules the tools
// document, not from their code.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Forms {
    bool ok = false;
    std::string output;  // everything CMake said, for a failure's message
    std::string version, text, winget, order, prerelease, suffix, scoop;
};

Forms FormsOf(const std::string& major, const std::string& minor, const std::string& patch, const std::string& label)
{
    const std::string command = "\"" TESSIVO_CMAKE_COMMAND "\" -DMAJOR=" + major + " -DMINOR=" + minor +
                                " -DPATCH=" + patch + " -DLABEL=" + label +
                                " -P \"" TESSIVO_SOURCE_DIR "/cmake/version.cmake\" 2>&1";
    Forms f;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return f;
    char line[512];
    while (fgets(line, sizeof line, pipe) != nullptr)
        f.output += line;
    f.ok = pclose(pipe) == 0;
    const auto value = [&](const std::string& name) {
        const size_t at = f.output.find(name + "=");
        if (at == std::string::npos || (at > 0 && f.output[at - 1] != '\n'))
            return std::string("<missing>");
        const size_t from = at + name.size() + 1;
        return f.output.substr(from, f.output.find('\n', from) - from);
    };
    f.version = value("VERSION");
    f.text = value("VERSION_TEXT");
    f.winget = value("WINGET_VERSION");
    f.order = value("VERSION_ORDER");
    f.prerelease = value("PRERELEASE");
    f.suffix = value("PACKAGE_SUFFIX");
    f.scoop = value("SCOOP_NAME");
    return f;
}

int Sign(long long difference)
{
    return (difference > 0) - (difference < 0);
}

int CompareText(const std::string& a, const std::string& b)
{
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const int ca = std::tolower(static_cast<unsigned char>(a[i]));
        const int cb = std::tolower(static_cast<unsigned char>(b[i]));
        if (ca != cb)
            return Sign(ca - cb);
    }
    return Sign(static_cast<long long>(a.size()) - static_cast<long long>(b.size()));
}

std::vector<std::string> Split(const std::string& s, char at)
{
    std::vector<std::string> parts(1);
    for (char c : s) {
        if (c == at)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

bool IsNumber(const std::string& s)
{
    if (s.empty())
        return false;
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

// winget: split at "."; each part is its leading number and the text after
// it; trailing parts of 0 without text are dropped (1.0.0 is 1). Part by
// part: a version that runs out first is less; then the numbers decide;
// then a part with text is less than one without; then the texts, without
// regard to case.
int WingetCompare(const std::string& a, const std::string& b)
{
    struct Part {
        unsigned long long number;
        std::string other;
    };
    const auto parse = [](const std::string& s) {
        std::vector<Part> parts;
        for (const std::string& piece : Split(s, '.')) {
            size_t digits = 0;
            while (digits < piece.size() && std::isdigit(static_cast<unsigned char>(piece[digits])))
                ++digits;
            parts.push_back({digits ? std::strtoull(piece.substr(0, digits).c_str(), nullptr, 10) : 0,
                             piece.substr(digits)});
        }
        while (!parts.empty() && parts.back().number == 0 && parts.back().other.empty())
            parts.pop_back();
        return parts;
    };
    const std::vector<Part> pa = parse(a), pb = parse(b);
    for (size_t i = 0;; ++i) {
        if (i >= pa.size() || i >= pb.size())
            return Sign(static_cast<long long>(pa.size()) - static_cast<long long>(pb.size()));
        if (pa[i].number != pb[i].number)
            return pa[i].number < pb[i].number ? -1 : 1;
        if (pa[i].other.empty() != pb[i].other.empty())
            return pa[i].other.empty() ? 1 : -1;
        if (const int c = CompareText(pa[i].other, pb[i].other))
            return c;
    }
}

bool NamesPreRelease(const std::string& part)
{
    std::string lower;
    for (char c : part)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* word : {"alpha", "beta", "rc", "pre"}) {
        if (lower.find(word) != std::string::npos)
            return true;
    }
    return false;
}

// Scoop: "+" reads as "-"; the version is compared group by group at "-",
// and a group with dots part by part at "."; numbers as numbers, anything
// else as text without regard to case. Where one side runs out, the other is
// newer, unless its next part names a pre-release (alpha, beta, rc, pre):
// 1.1-beta is older than 1.1.
int ScoopCompareAt(const std::string& a, const std::string& b, char delimiter)
{
    const std::vector<std::string> pa = Split(a, delimiter), pb = Split(b, delimiter);
    for (size_t i = 0; i < pa.size() || i < pb.size(); ++i) {
        if (i >= pa.size())
            return NamesPreRelease(pb[i]) ? 1 : -1;
        if (i >= pb.size())
            return NamesPreRelease(pa[i]) ? -1 : 1;
        int c = 0;
        if (pa[i].find('.') != std::string::npos || pb[i].find('.') != std::string::npos)
            c = ScoopCompareAt(pa[i], pb[i], '.');
        else if (IsNumber(pa[i]) && IsNumber(pb[i]))
            c = Sign(std::strtoll(pa[i].c_str(), nullptr, 10) - std::strtoll(pb[i].c_str(), nullptr, 10));
        else
            c = CompareText(pa[i], pb[i]);
        if (c != 0)
            return c;
    }
    return 0;
}

int ScoopCompare(const std::string& first, const std::string& second)
{
    std::string a = first, b = second;
    for (std::string* s : {&a, &b}) {
        for (char& c : *s) {
            if (c == '+')
                c = '-';
        }
    }
    return a == b ? 0 : ScoopCompareAt(a, b, '-');
}

// The installer's check (NSIS's VersionCompare): dotted numbers, part by part.
int DottedCompare(const std::string& a, const std::string& b)
{
    const std::vector<std::string> pa = Split(a, '.'), pb = Split(b, '.');
    for (size_t i = 0; i < pa.size() || i < pb.size(); ++i) {
        const long long x = i < pa.size() ? std::strtoll(pa[i].c_str(), nullptr, 10) : 0;
        const long long y = i < pb.size() ? std::strtoll(pb[i].c_str(), nullptr, 10) : 0;
        if (x != y)
            return Sign(x - y);
    }
    return 0;
}

// The documented examples pin each comparison, so that the order below is
// not a comparison agreeing with itself.
TEST(ReleaseVersion, TheComparisonsFollowTheToolsDocumentedExamples)
{
    const struct {
        int (*compare)(const std::string&, const std::string&);
        const char* a;
        const char* b;
        int expected;
    } cases[] = {
        {WingetCompare, "1.0.0", "1", 0},
        {WingetCompare, "1.0", "1.0.0.0", 0},
        {WingetCompare, "1.10", "1.9", 1},
        {WingetCompare, "1.0.1-beta", "1.0.1", -1},
        // Why winget gets a form of its own: trailing zeros are dropped, and
        // the longer version is the newer.
        {WingetCompare, "1.0.0-beta", "1.0.0", 1},
        {WingetCompare, "1.0-", "1.0-beta", -1},
        // The label compares as text: numbered labels would not sort.
        {WingetCompare, "2.3.1rc12", "2.3.1rc9", -1},
        {WingetCompare, "1-BETA", "1-beta", 0},
        {ScoopCompare, "1.1-alpha", "1.1", -1},
        {ScoopCompare, "1.1", "1.1-beta", 1},
        {ScoopCompare, "5.9", "5.10", -1},
        {ScoopCompare, "1.0.0-rc", "1.0.0-beta", 1},
        // An extra part that names no pre-release is newer: why the labels
        // are only alpha, beta and rc.
        {ScoopCompare, "1.1-dev", "1.1", 1},
        {DottedCompare, "1.0.0.9", "1.0.1.2", -1},
        {DottedCompare, "1.10.0.2", "1.9.0.9", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.compare(c.a, c.b), c.expected) << c.a << " against " << c.b;
}

TEST(ReleaseVersion, EveryFormFollowsFromTheNumbersAndTheLabel)
{
    const struct {
        const char *major, *minor, *patch, *label;
        const char *version, *text, *winget, *order, *prerelease, *suffix, *scoop;
    } cases[] = {
        {"1", "0", "0", "beta", "1.0.0-beta", "1.0.0 Beta", "1-beta", "1.0.0.2", "1", ".Beta", "tessivo-beta"},
        {"1", "0", "0", "", "1.0.0", "1.0.0", "1.0.0", "1.0.0.9", "0", "", "tessivo"},
        {"1", "0", "1", "alpha", "1.0.1-alpha", "1.0.1 Alpha", "1.0.1-alpha", "1.0.1.1", "1", ".Beta", "tessivo-beta"},
        {"1", "0", "1", "", "1.0.1", "1.0.1", "1.0.1", "1.0.1.9", "0", "", "tessivo"},
        {"1", "1", "0", "rc", "1.1.0-rc", "1.1.0 RC", "1.1-rc", "1.1.0.3", "1", ".Beta", "tessivo-beta"},
        {"0", "1", "0", "beta", "0.1.0-beta", "0.1.0 Beta", "0.1-beta", "0.1.0.2", "1", ".Beta", "tessivo-beta"},
        {"2", "10", "65535", "", "2.10.65535", "2.10.65535", "2.10.65535", "2.10.65535.9", "0", "", "tessivo"},
    };
    for (const auto& c : cases) {
        const Forms f = FormsOf(c.major, c.minor, c.patch, c.label);
        SCOPED_TRACE(f.output);
        ASSERT_TRUE(f.ok);
        EXPECT_EQ(f.version, c.version);
        EXPECT_EQ(f.text, c.text);
        EXPECT_EQ(f.winget, c.winget);
        EXPECT_EQ(f.order, c.order);
        EXPECT_EQ(f.prerelease, c.prerelease);
        EXPECT_EQ(f.suffix, c.suffix);
        EXPECT_EQ(f.scoop, c.scoop);
    }
}

TEST(ReleaseVersion, AVersionNoToolCouldSortStopsTheBuild)
{
    const struct {
        const char *major, *minor, *patch, *label;
    } cases[] = {
        {"1", "0", "", ""},        // MAJOR.MINOR alone
        {"1", "0", "0", "Beta"},   // labels are lower case
        {"1", "0", "0", "beta2"},  // winget would put beta10 before beta2
        {"1", "0", "0", "beta.1"},
        {"1", "0", "0", "dev"},    // Scoop would put it after 1.0.0
        {"1", "0", "0", "-"},
        {"1", "02", "0", ""},
        {"1", "0", "65536", ""},   // no VERSIONINFO field holds it
        {"1", "x", "0", ""},
        {"0", "0", "0", ""},
    };
    for (const auto& c : cases) {
        const Forms f = FormsOf(c.major, c.minor, c.patch, c.label);
        EXPECT_FALSE(f.ok) << c.major << "." << c.minor << "." << c.patch << " '" << c.label << "'";
    }
}

// Every pair of releases, in the order they would be published, sorts so by
// each tool: a pre-release before its final release, a patch after it.
TEST(ReleaseVersion, EveryPairSortsInReleaseOrderByEachTool)
{
    const char* released[][4] = {
        {"0", "9", "0", ""},      {"1", "0", "0", "alpha"}, {"1", "0", "0", "beta"}, {"1", "0", "0", "rc"},
        {"1", "0", "0", ""},      {"1", "0", "1", "beta"},  {"1", "0", "1", ""},     {"1", "1", "0", "alpha"},
        {"1", "1", "0", "rc"},    {"1", "1", "0", ""},      {"1", "1", "1", ""},     {"1", "10", "0", "beta"},
        {"1", "10", "0", ""},     {"2", "0", "0", "beta"},  {"2", "0", "0", ""},     {"10", "0", "0", ""},
    };
    std::vector<Forms> forms;
    for (const auto& r : released) {
        forms.push_back(FormsOf(r[0], r[1], r[2], r[3]));
        ASSERT_TRUE(forms.back().ok) << forms.back().output;
    }
    for (size_t i = 0; i < forms.size(); ++i) {
        for (size_t j = 0; j < forms.size(); ++j) {
            const int expected = Sign(static_cast<long long>(i) - static_cast<long long>(j));
            const Forms &a = forms[i], &b = forms[j];
            EXPECT_EQ(WingetCompare(a.winget, b.winget), expected) << "winget: " << a.winget << " " << b.winget;
            EXPECT_EQ(ScoopCompare(a.version, b.version), expected) << "Scoop: " << a.version << " " << b.version;
            EXPECT_EQ(DottedCompare(a.order, b.order), expected) << "installer: " << a.order << " " << b.order;
        }
    }
}

}  // namespace
