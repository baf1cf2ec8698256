#pragma once
// What the program offers on each Windows generation. Every rule that
// depends on the generation is written here once.
#include <cstdint>

// The numbers are what the settings dialog, the key set and the tests
// compare and pass around; every function here takes any number and treats
// one beyond kGenerationEightAndLater as the rules say.
enum Generation : uint32_t {
    kGenerationOther = 0,  // Windows 2000, or a version we cannot tell
    kGenerationXp = 1,     // XP and Server 2003 (5.1 and later 5.x)
    kGenerationVista = 2,  // 6.0
    kGenerationSeven = 3,  // 6.1
    kGenerationEightAndLater = 4,  // 6.2, and every later version without a supported-OS manifest
};

Generation ClassifyWindowsVersion(uint32_t major, uint32_t minor);

// The Snap emulation (Win+arrow keys) before Windows 7, which has its own.
bool OffersSnapEmulation(uint32_t generation);
// The Quick Link emulation (Win+X) before Windows 8, which has its own.
bool OffersQuickLinkEmulation(uint32_t generation);

// The emulation defaults that "c" puts into memory; generation 0 keeps the flags.
void ApplyGenerationDefaults(uint32_t generation, bool& emulateSnap, bool& emulateQuickLink);

// Mobility Center needs a known power status and does not exist on XP.
bool MobilityCenterAvailable(uint32_t generation, bool powerStatusKnown);
