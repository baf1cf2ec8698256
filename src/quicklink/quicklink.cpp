#include "quicklink/quicklink.h"

#include "common/text.h"
#include "generation/windows_generation.h"

namespace {

using S = QuickLinkStart;
using F = QuickLinkFolder;

struct Row {
    uint32_t id;
    QuickLinkCommand xp;     // kGenerationXp
    QuickLinkCommand other;  // every other generation, 0 included
};

constexpr QuickLinkCommand Shell(F fileFolder, const wchar_t* file, const wchar_t* params, F dir)
{
    return QuickLinkCommand{S::Shell, fileFolder, file, params, dir, 0};
}

constexpr QuickLinkCommand Taskbar(uint32_t command)
{
    return QuickLinkCommand{S::TaskbarRequest, F::None, nullptr, nullptr, F::None, command};
}

const QuickLinkCommand kMobility{S::ShellDesktopOwner, F::System32, L"mblctr.exe", nullptr, F::System32, 0};
const QuickLinkCommand kEventViewer = Shell(F::System32, L"eventvwr.exe", nullptr, F::System32);
const QuickLinkCommand kDiskMgmt = Shell(F::System32, L"diskmgmt.msc", nullptr, F::System32);
const QuickLinkCommand kCompMgmt = Shell(F::System32, L"compmgmt.msc", nullptr, F::System32);
const QuickLinkCommand kCmd = Shell(F::System32, L"cmd.exe", nullptr, F::Home);
const QuickLinkCommand kCmdAdmin{S::RunAsAdmin, F::System32, L"cmd.exe", nullptr, F::System32, 0};
const QuickLinkCommand kTaskManager = Taskbar(420);
const QuickLinkCommand kControl = Shell(F::System32, L"control.exe", nullptr, F::None);
const QuickLinkCommand kExplorer = Shell(F::Windows, L"explorer.exe",
                                         L"/e,::{20D04FE0-3AEA-1069-A2D8-08002B30309D}", F::Windows);
const QuickLinkCommand kSearch = Shell(F::None, L"search:*", nullptr, F::Windows);
const QuickLinkCommand kDesktop = Taskbar(419);

const Row kRows[] = {
    {ID_QL_PROGRAMS, Shell(F::System32, L"rundll32.exe", L"shell32.dll,Control_RunDLL appwiz.cpl,,0", F::System32),
            Shell(F::System32, L"control.exe", L"/name Microsoft.ProgramsAndFeatures", F::System32)},
    {ID_QL_MOBILITY, kMobility, kMobility},
    {ID_QL_POWER, Shell(F::System32, L"rundll32.exe", L"shell32.dll,Control_RunDLL ups.cpl", F::System32),
            Shell(F::System32, L"control.exe", L"/name Microsoft.PowerOptions", F::System32)},
    {ID_QL_EVENTS, kEventViewer, kEventViewer},
    {ID_QL_SYSTEM, Shell(F::System32, L"rundll32.exe", L"shell32.dll,Control_RunDLL sysdm.cpl,,0", F::System32),
            Shell(F::System32, L"control.exe", L"/name Microsoft.System", F::System32)},
    {ID_QL_DEVICES, Shell(F::System32, L"devmgmt.msc", nullptr, F::System32),
            Shell(F::System32, L"control.exe", L"/name Microsoft.DeviceManager", F::System32)},
    {ID_QL_DISKS, kDiskMgmt, kDiskMgmt},
    {ID_QL_COMPUTER, kCompMgmt, kCompMgmt},
    {ID_QL_CMD, kCmd, kCmd},
    {ID_QL_CMD_ADMIN, kCmdAdmin, kCmdAdmin},
    {ID_QL_TASKMGR, kTaskManager, kTaskManager},
    {ID_QL_CONTROL, kControl, kControl},
    {ID_QL_EXPLORER, kExplorer, kExplorer},
    {ID_QL_SEARCH, kSearch, kSearch},
    {ID_QL_RUN, Shell(F::System32, L"rundll32.exe", L"shell32.dll,#61", F::System32),
            Shell(F::Windows, L"explorer.exe", L"shell:::{2559a1f3-21d7-11d4-bdaf-00c04f60b9f0}", F::Windows)},
    {ID_QL_DESKTOP, kDesktop, kDesktop},
};

}  // namespace

bool LookupQuickLinkCommand(uint32_t id, uint32_t generation, QuickLinkCommand* command)
{
    for (const Row& row : kRows) {
        if (row.id == id) {
            *command = generation == kGenerationXp ? row.xp : row.other;
            return true;
        }
    }
    return false;
}

bool JoinPath(wchar_t* out, size_t cchOut, const wchar_t* folder, const wchar_t* file)
{
    if (cchOut == 0)
        return false;
    size_t folderLen = BoundedLength(folder, cchOut);
    const bool needsSeparator = folderLen > 0 && folder[folderLen - 1] != L'\\';
    if (CopyText(out, cchOut, folder) && (!needsSeparator || AppendText(out, cchOut, L"\\")) &&
        AppendText(out, cchOut, file))
        return true;
    out[0] = L'\0';
    return false;
}

bool IsUsableExpansion(const wchar_t* expanded, uint32_t needed, size_t cchBuffer)
{
    if (needed == 0 || needed > cchBuffer || expanded[0] == L'\0')
        return false;
    for (size_t i = 0; i < cchBuffer && expanded[i] != L'\0'; ++i) {
        if (expanded[i] == L'%')
            return false;
    }
    return true;
}
