#include "settings/logon_task.h"

#include <gtest/gtest.h>

#include <string>

#include "xml_element.h"

namespace {

constexpr LogonTask kNone = LogonTask::None;
constexpr LogonTask kHere = LogonTask::Here;
constexpr LogonTask kElsewhere = LogonTask::Elsewhere;

TEST(StartAtLogon, TheBoxesShowWhatStartsThisCopy)
{
    const struct {
        StartAtLogon now;
        bool start, admin;
    } cases[] = {
        {{kNone, false}, false, false},
        {{kNone, true}, true, false},
        {{kHere, false}, true, true},
        {{kHere, true}, true, true},  // both left by something else: the task wins the box
        {{kElsewhere, false}, false, false},
        {{kElsewhere, true}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.now.task) << c.now.shortcut);
        const StartChoice shown = ShownChoice(c.now);
        EXPECT_EQ(shown.start, c.start);
        EXPECT_EQ(shown.admin, c.admin);
    }
}

// R register the task, U remove it, W write the shortcut, D delete it,
// E needs elevation, X refused.
std::string Steps(const StartPlan& p)
{
    std::string s;
    if (p.refused) s += 'X';
    if (p.needsElevation) s += 'E';
    if (p.registerTask) s += 'R';
    if (p.removeTask) s += 'U';
    if (p.writeShortcut) s += 'W';
    if (p.removeShortcut) s += 'D';
    return s;
}

TEST(StartAtLogon, EachTickAndUntickFromEachState)
{
    const StartChoice off = {false, false}, shortcut = {true, false}, task = {true, true},
                      adminAlone = {false, true};
    const struct {
        StartAtLogon now;
        StartChoice wanted;
        bool elevated;
        const char* steps;
    } cases[] = {
        // Unchanged: nothing to do, and no prompt.
        {{kNone, false}, off, false, ""},
        {{kNone, true}, shortcut, false, ""},
        {{kHere, false}, task, false, ""},
        // The shortcut alone, as before.
        {{kNone, false}, shortcut, false, "W"},
        {{kNone, true}, off, false, "D"},
        // "as administrator" without "Start with Windows" starts nothing.
        {{kNone, true}, adminAlone, true, "D"},
        // Ticked: the task first, then the shortcut goes.
        {{kNone, false}, task, true, "R"},
        {{kNone, true}, task, true, "RD"},
        {{kNone, true}, task, false, "ERD"},
        // Already there: a shortcut left beside it still goes, without a prompt.
        {{kHere, true}, task, false, "D"},
        // Unticked: the shortcut back first if Start with Windows stays.
        {{kHere, false}, shortcut, true, "UW"},
        {{kHere, false}, off, true, "U"},
        {{kHere, false}, off, false, "EU"},
        {{kHere, true}, off, true, "UD"},
        // Another copy's task is never replaced nor removed.
        {{kElsewhere, false}, task, true, "X"},
        {{kElsewhere, true}, task, false, "X"},
        {{kElsewhere, false}, shortcut, false, "W"},
        {{kElsewhere, true}, off, false, "D"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "task " << static_cast<int>(c.now.task) << " shortcut " << c.now.shortcut
                                        << " wanted " << c.wanted.start << c.wanted.admin << " elevated "
                                        << c.elevated);
        EXPECT_EQ(Steps(PlanStartAtLogon(c.now, c.wanted, c.elevated)), c.steps);
    }
}

TEST(StartAtLogon, WhichCopyTheTaskStarts)
{
    const wchar_t* own = L"C:\\Users\\anna\\Tessivo\\tessivo.exe";
    const struct {
        bool found;
        const wchar_t* action;
        LogonTask expected;
    } cases[] = {
        {false, L"C:\\Users\\anna\\Tessivo\\tessivo.exe", kNone},
        {true, L"C:\\Users\\anna\\Tessivo\\tessivo.exe", kHere},
        {true, L"c:\\users\\ANNA\\tessivo\\Tessivo.EXE", kHere},
        {true, L"\"C:\\Users\\anna\\Tessivo\\tessivo.exe\"", kHere},
        {true, L"\"C:\\Users\\anna\\Tessivo\\tessivo.exe", kHere},
        {true, L"\"C:\\Users\\anna\\Tessivo\\tessivo.exe\"x", kElsewhere},
        {true, L"C:\\Users\\anna\\Tessivo\\tessivo.exe.bak", kElsewhere},
        {true, L"C:\\Users\\anna\\Tessivo\\tessivo.ex", kElsewhere},
        {true, L"D:\\Portable\\tessivo.exe", kElsewhere},
        // Starts no program: no other copy's (Wine's scheduler keeps no action).
        {true, L"", kHere},
        {true, nullptr, kHere},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.action != nullptr ? c.action : L"(null)"));
        EXPECT_EQ(ClassifyLogonTask(c.found, c.action, own), c.expected);
    }
}

TEST(StartAtLogon, FailuresAreNamedByTheirCause)
{
    const struct {
        uint32_t hr;
        TaskFailure expected;
    } cases[] = {
        {0x80040154, TaskFailure::NoScheduler},
        {0x80041315, TaskFailure::NoService},
        {0x80070422, TaskFailure::NoService},
        {0x80070426, TaskFailure::NoService},
        {0x800706BA, TaskFailure::NoService},
        {0x80070005, TaskFailure::AccessDenied},
        {0x80070002, TaskFailure::Other},
        {0x80004005, TaskFailure::Other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassifyTaskError(c.hr), c.expected) << std::hex << c.hr;
}

TEST(StartAtLogon, TheTaskIsNamedAfterTheProgramAndTheUser)
{
    wchar_t name[kTaskNameChars];
    ASSERT_TRUE(BuildLogonTaskName(L"Tessivo", L"PC\\anna", name, kTaskNameChars));
    EXPECT_STREQ(name, L"Tessivo (PC-anna)");
    ASSERT_TRUE(BuildLogonTaskName(L"Tessivo", L"anna/x", name, kTaskNameChars));
    EXPECT_STREQ(name, L"Tessivo (anna-x)");
    EXPECT_FALSE(BuildLogonTaskName(L"Tessivo", L"PC\\anna", name, 16));
}

TEST(StartAtLogon, TheDefinitionHoldsEverySettingThatAvoidsTheSchedulersTraps)
{
    static wchar_t xml[kTaskXmlChars];
    const LogonTaskFields fields = {L"PC\\anna", L"C:\\Users\\anna\\Tessivo\\tessivo.exe", L"logon",
                                    L"C:\\Users\\anna\\Tessivo"};
    ASSERT_TRUE(BuildLogonTaskXml(fields, xml, kTaskXmlChars));
    const std::wstring x = xml;
    const struct {
        const wchar_t* part;
        const wchar_t* tag;
        const wchar_t* value;
    } cases[] = {
        {L"LogonTrigger", L"UserId", L"PC\\anna"},  // the signed-in user's logon only
        {L"LogonTrigger", L"Delay", L"PT5S"},
        {L"LogonTrigger", L"Enabled", L"true"},
        {L"Principal", L"UserId", L"PC\\anna"},  // as that user, not the approving administrator
        {L"Principal", L"LogonType", L"InteractiveToken"},
        {L"Principal", L"RunLevel", L"HighestAvailable"},
        {L"Settings", L"DisallowStartIfOnBatteries", L"false"},
        {L"Settings", L"StopIfGoingOnBatteries", L"false"},
        {L"Settings", L"ExecutionTimeLimit", L"PT0S"},
        {L"Settings", L"Priority", L"4"},
        {L"Settings", L"MultipleInstancesPolicy", L"IgnoreNew"},
        {L"Settings", L"Enabled", L"true"},
        {L"Exec", L"Command", L"C:\\Users\\anna\\Tessivo\\tessivo.exe"},
        {L"Exec", L"Arguments", L"logon"},
        {L"Exec", L"WorkingDirectory", L"C:\\Users\\anna\\Tessivo"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XmlElement(x, c.tag, c.part), c.value) << c.tag;
    EXPECT_EQ(x.find(L"<Password>"), std::wstring::npos);
}

TEST(StartAtLogon, TheDefinitionEscapesWhatAPathOrANameMayHold)
{
    static wchar_t xml[kTaskXmlChars];
    // A folder named so that, taken as it is, it would end the command and
    // add an argument of its own.
    const LogonTaskFields fields = {L"PC\\o'neil & co", L"C:\\a<b>\\</Command><Arguments>x\\tessivo.exe", L"logon",
                                    L"C:\\\"q\""};
    ASSERT_TRUE(BuildLogonTaskXml(fields, xml, kTaskXmlChars));
    const std::wstring x = xml;
    EXPECT_EQ(XmlElement(x, L"Command"), L"C:\\a&lt;b&gt;\\&lt;/Command&gt;&lt;Arguments&gt;x\\tessivo.exe");
    EXPECT_EQ(XmlElement(x, L"Arguments"), L"logon");
    EXPECT_EQ(XmlElement(x, L"UserId"), L"PC\\o&apos;neil &amp; co");
    EXPECT_EQ(XmlElement(x, L"WorkingDirectory"), L"C:\\&quot;q&quot;");
    // A control character has no place in XML 1.0 text: no definition.
    const LogonTaskFields control = {L"PC\\anna", L"C:\\a\x01.exe", L"logon", L"C:\\"};
    EXPECT_FALSE(BuildLogonTaskXml(control, xml, kTaskXmlChars));
    EXPECT_FALSE(BuildLogonTaskXml(fields, xml, 200)) << "cut short";
}

TEST(StartAtLogon, TheElevatedCopysArgumentCarriesTheChoice)
{
    const StartChoice choices[] = {{false, false}, {true, false}, {true, true}};
    for (const StartChoice c : choices) {
        wchar_t wide[kStartChoiceArgumentChars];
        ASSERT_TRUE(BuildStartChoiceArgument(c, wide, kStartChoiceArgumentChars));
        char narrow[kStartChoiceArgumentChars] = {};
        for (size_t i = 0; wide[i] != L'\0'; ++i)
            narrow[i] = static_cast<char>(wide[i]);
        StartChoice read = {!c.start, !c.admin};
        ASSERT_TRUE(ReadStartChoiceArgument(narrow, read)) << narrow;
        EXPECT_EQ(read.start, c.start) << narrow;
        EXPECT_EQ(read.admin, c.admin) << narrow;
    }
    StartChoice read = {};
    for (const char* text : {"at-logon", "at-logon tasks", "at-logon task x", "at-logonx task", "logon task", ""})
        EXPECT_FALSE(ReadStartChoiceArgument(text, read)) << text;
    EXPECT_TRUE(ReadStartChoiceArgument("  AT-LOGON\tTask", read));
}

}  // namespace
