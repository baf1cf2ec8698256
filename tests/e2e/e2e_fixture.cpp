#include "e2e_fixture.h"

namespace e2e {

std::vector<Chord> GridKeys(UINT modifiers, int layout)
{
    static const UINT numpad[10] = {VK_NUMPAD7, VK_NUMPAD8, VK_NUMPAD9, VK_NUMPAD4, VK_NUMPAD5,
                                    VK_NUMPAD6, VK_NUMPAD1, VK_NUMPAD2, VK_NUMPAD3, VK_NUMPAD0};
    static const UINT laptop[10] = {'7', '8', '9', 'U', 'I', 'O', 'J', 'K', 'L', 'M'};
    std::vector<Chord> keys;
    for (int i = 0; i < 10; ++i)
        keys.push_back(Chord{modifiers, layout == 0 ? numpad[i] : laptop[i]});
    return keys;
}

std::vector<Chord> SnapKeys()
{
    return {{MOD_WIN, VK_LEFT}, {MOD_WIN, VK_UP}, {MOD_WIN, VK_RIGHT}, {MOD_WIN, VK_DOWN}};
}

Chord QuickLinkKey()
{
    return Chord{MOD_WIN, 'X'};
}

std::string Held(const std::vector<Chord>& chords)
{
    std::string s;
    for (const Chord& c : chords)
        s += testsupport::HotKeyHeldElsewhere(c.modifiers, c.vk) ? '1' : '0';
    return s;
}

std::string AllHeld(size_t n)
{
    return std::string(n, '1');
}

std::string NoneHeld(size_t n)
{
    return std::string(n, '0');
}

void E2E::SetUp()
{
    testsupport::DeleteKeyTree(kSettingsKey);
    SetReportedVersion(nullptr);
}

void E2E::TearDown()
{
    testsupport::DeleteKeyTree(kSettingsKey);
    SetReportedVersion(nullptr);
}

void E2E::WriteIni(const std::string& text)
{
    testsupport::WriteFileBytes(IniPath(), text);
}

std::string E2E::ReadIni() const
{
    return testsupport::ReadFileBytes(IniPath());
}

}  // namespace e2e
