/*
 * Decides what has to change for the program to start at logon, and builds and reads the texts
 * this involves: the task's name, its XML and the argument for an elevated copy. The functions
 * make no system calls and keep no state; results go back as values or into the caller's buffers.
 * ClassifyLogonTask supplies the task state from which ShownChoice fills the boxes and
 * PlanStartAtLogon works out the steps. The text builders return false as soon as one piece cannot
 * be added.
 */
#include "settings/logon_task.h"

#include "common/text.h"
#include "res/shared_names.h"

StartChoice ShownChoice(StartAtLogon now)
{
    // Another copy's task ticks neither box, since it does not start this copy.
    const bool task = now.task == LogonTask::Here;
    return StartChoice{task || now.shortcut, task};
}

StartPlan PlanStartAtLogon(StartAtLogon now, StartChoice wanted, bool elevated)
{
    StartPlan plan = {};
    // The administrator choice counts only together with start; alone it is treated as no start at
    // all.
    const bool wantTask = wanted.start && wanted.admin;
    if (wantTask) {
        if (now.task == LogonTask::Elsewhere) {
            plan.refused = true;
            return plan;
        }
        // A task that is already Here is not registered again, so confirming an unchanged choice
        // plans no step.
        plan.registerTask = now.task == LogonTask::None;
        plan.removeShortcut = now.shortcut;
    } else {
        // Another copy's task is that copy's business.
        plan.removeTask = now.task == LogonTask::Here;
        // From a task without a shortcut to a plain start, this line and the one before plan both
        // the new shortcut and the task's removal.
        plan.writeShortcut = wanted.start && !now.shortcut;
        plan.removeShortcut = !wanted.start && now.shortcut;
    }
    // Only changes to the task need an administrator; a plan that touches the shortcut alone runs
    // without elevation.
    plan.needsElevation = (plan.registerTask || plan.removeTask) && !elevated;
    return plan;
}

namespace {

const wchar_t* WithoutOpeningQuote(const wchar_t* path)
{
    // The closing quote stays in the text, and the comparison in ClassifyLogonTask allows for it.
    return *path == L'"' ? path + 1 : path;
}

}  // namespace

LogonTask ClassifyLogonTask(bool found, const wchar_t* actionPath, const wchar_t* ownPath)
{
    if (!found)
        return LogonTask::None;
    // A task of this name that starts no program is no other copy's: it is
    // replaced or removed as this copy's own. (Wine's scheduler keeps no
    // action at all.)
    if (actionPath == nullptr || *actionPath == L'\0')
        return LogonTask::Here;
    const wchar_t* a = WithoutOpeningQuote(actionPath);
    const wchar_t* b = ownPath != nullptr ? ownPath : L"";
    // Stops at the first difference, at either end or at a quote; what is left of both texts then
    // decides.
    while (*a != L'\0' && *a != L'"' && *b != L'\0' && FoldAsciiCase(*a) == FoldAsciiCase(*b)) {
        ++a;
        ++b;
    }
    // This copy's path must be used up, and the action may have only a closing quote left. Any
    // text after that quote makes it Elsewhere, as does a longer file name that merely begins with
    // this path.
    const bool same = *b == L'\0' && (*a == L'\0' || (*a == L'"' && a[1] == L'\0'));
    return same ? LogonTask::Here : LogonTask::Elsewhere;
}

TaskFailure ClassifyTaskError(uint32_t hresult)
{
    switch (hresult) {
    case kClassNotRegistered: return TaskFailure::NoScheduler;
    case kSchedulerNotRunning:
    case kServiceDisabled:
    case kServiceNotActive:
    case kRpcUnavailable: return TaskFailure::NoService;
    case kAccessDenied: return TaskFailure::AccessDenied;
    default: return TaskFailure::Other;
    }
}

bool BuildLogonTaskName(const wchar_t* program, const wchar_t* user, wchar_t* name, size_t cchName)
{
    if (!CopyText(name, cchName, program) || !AppendText(name, cchName, L" ("))
        return false;
    // The account is added character by character so that separators can be replaced on the way; a
    // slash becomes a dash just as a backslash does.
    for (const wchar_t* p = user; *p != L'\0'; ++p)
        if (!AppendChar(name, cchName, *p == L'\\' || *p == L'/' ? L'-' : *p))
            return false;
    return AppendChar(name, cchName, L')');
}

namespace {

// Text as XML character data: the five characters XML reserves as
// entities, and no control character but the tab (a path holds none).
bool AppendEscaped(wchar_t* xml, size_t cchXml, const wchar_t* text)
{
    for (const wchar_t* p = text; *p != L'\0'; ++p) {
        bool ok = true;
        switch (*p) {
        case L'&': ok = AppendText(xml, cchXml, L"&amp;"); break;
        case L'<': ok = AppendText(xml, cchXml, L"&lt;"); break;
        case L'>': ok = AppendText(xml, cchXml, L"&gt;"); break;
        case L'"': ok = AppendText(xml, cchXml, L"&quot;"); break;
        case L'\'': ok = AppendText(xml, cchXml, L"&apos;"); break;
        // A control character fails the whole text instead of being dropped, because a path with a
        // character missing would name another file.
        default: ok = *p < L' ' && *p != L'\t' ? false : AppendChar(xml, cchXml, *p); break;
        }
        if (!ok)
            return false;
    }
    return true;
}

}  // namespace

// Walks a table of pieces in order. A piece's text closes the elements before it and opens the
// parents its own element lies in, so a row with more than indentation cannot be moved on its own.
bool BuildLogonTaskXml(const LogonTaskFields& f, wchar_t* xml, size_t cchXml)
{
    // The priority is written by adding it to the character '0', which gives a digit only from 0
    // to 9.
    static_assert(kTaskPriority >= 0 && kTaskPriority <= 9, "one digit");
    const wchar_t szPriority[2] = {static_cast<wchar_t>(L'0' + kTaskPriority), L'\0'};
    // Each piece: its text as it is, then, where it has a tag, an element
    // of that tag with the value escaped.
    const struct {
        const wchar_t* text;
        const wchar_t* tag;
        const wchar_t* value;
    } pieces[] = {
        {L"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n"
         L"<Task version=\"1.2\" xmlns=\"http://schemas.microsoft.com/windows/2004/02/mit/task\">\r\n"
         L"  <Triggers>\r\n"
         L"    <LogonTrigger>\r\n      ", L"Enabled", L"true"},
        {L"      ", L"UserId", f.user},
        {L"      ", L"Delay", kTaskDelay},
        {L"    </LogonTrigger>\r\n"
         L"  </Triggers>\r\n"
         L"  <Principals>\r\n"
         L"    <Principal id=\"Author\">\r\n      ", L"UserId", f.user},
        {L"      ", L"LogonType", L"InteractiveToken"},
        {L"      ", L"RunLevel", L"HighestAvailable"},
        {L"    </Principal>\r\n"
         L"  </Principals>\r\n"
         L"  <Settings>\r\n    ", L"MultipleInstancesPolicy", L"IgnoreNew"},
        {L"    ", L"DisallowStartIfOnBatteries", L"false"},
        {L"    ", L"StopIfGoingOnBatteries", L"false"},
        {L"    ", L"AllowHardTerminate", L"true"},
        {L"    ", L"StartWhenAvailable", L"false"},
        {L"    ", L"RunOnlyIfNetworkAvailable", L"false"},
        {L"    <IdleSettings>\r\n"
         L"      <StopOnIdleEnd>false</StopOnIdleEnd>\r\n"
         L"      <RestartOnIdle>false</RestartOnIdle>\r\n"
         L"    </IdleSettings>\r\n    ", L"AllowStartOnDemand", L"true"},
        {L"    ", L"Enabled", L"true"},
        {L"    ", L"Hidden", L"false"},
        {L"    ", L"RunOnlyIfIdle", L"false"},
        {L"    ", L"ExecutionTimeLimit", kTaskTimeLimit},
        {L"    ", L"Priority", szPriority},
        {L"  </Settings>\r\n"
         L"  <Actions Context=\"Author\">\r\n"
         L"    <Exec>\r\n      ", L"Command", f.exe},
        {L"      ", L"Arguments", f.argument},
        {L"      ", L"WorkingDirectory", f.folder},
        {L"    </Exec>\r\n"
         L"  </Actions>\r\n"
         L"</Task>\r\n", nullptr, nullptr},
    };
    // The pieces are appended to what the buffer holds, so it has to start empty; a buffer of size
    // 0 has no place even for the null.
    if (cchXml > 0)
        xml[0] = L'\0';
    for (const auto& p : pieces) {
        if (!AppendText(xml, cchXml, p.text))
            return false;
        // The chain ends at the first append that fails. A folder "C:\R&D" comes out as
        // <WorkingDirectory>C:\R&amp;D</WorkingDirectory>. The last row has no tag and adds its
        // text only.
        if (p.tag != nullptr &&
            !(AppendChar(xml, cchXml, L'<') && AppendText(xml, cchXml, p.tag) && AppendChar(xml, cchXml, L'>') &&
              AppendEscaped(xml, cchXml, p.value) && AppendText(xml, cchXml, L"</") &&
              AppendText(xml, cchXml, p.tag) && AppendText(xml, cchXml, L">\r\n")))
            return false;
    }
    return true;
}

namespace {

// The position carries the meaning: the builder picks a word by index and the reader turns the
// index back into a choice, so both depend on this order.
const char* const kChoiceWords[] = {"none", "shortcut", "task"};

}  // namespace

bool BuildStartChoiceArgument(StartChoice choice, wchar_t* argument, size_t cchArgument)
{
    // The empty wide literal in front makes the joined narrow literals wide as well.
    if (!CopyText(argument, cchArgument, L"" TESSIVO_START_CHOICE_ARGUMENT " "))
        return false;
    // Without start the word is "none" whatever admin says, so such a choice reads back with both
    // members false.
    for (const char* p = kChoiceWords[!choice.start ? 0 : choice.admin ? 2 : 1]; *p != '\0'; ++p)
        if (!AppendChar(argument, cchArgument, static_cast<wchar_t>(*p)))
            return false;
    return true;
}

bool ReadStartChoiceArgument(const char* args, StartChoice& choice)
{
    const char* rest = AfterCommandWord(args, TESSIVO_START_CHOICE_ARGUMENT);
    for (int i = 0; rest != nullptr && i < 3; ++i) {
        const char* after = AfterCommandWord(rest, kChoiceWords[i]);
        // The word must end the text; anything after it makes the request invalid, and choice is
        // then left as it was.
        if (after != nullptr && *after == '\0') {
            // Index 0 gives neither, 1 start alone, 2 start and admin.
            choice = StartChoice{i != 0, i == 2};
            return true;
        }
    }
    return false;
}
