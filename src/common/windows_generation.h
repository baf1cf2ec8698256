#pragma once
// What the program offers on each Windows generation. Every rule that
// depends on the generation is written here once.
#include <cstdint>

// 1 XP/Server 2003 (5.1 and later 5.x), 2 Vista (6.0), 3 Windows 7 (6.1),
// 4 Windows 8 (6.2, and every later version without a supported-OS manifest), 0 other.
uint32_t ClassifyWindowsVersion(uint32_t major, uint32_t minor);

// The Snap emulation (Win+arrow keys) before Windows 7, which has its own.
bool OffersSnapEmulation(uint32_t generation);
// The Quick Link emulation (Win+X) before Windows 8, which has its own.
bool OffersQuickLinkEmulation(uint32_t generation);

// The emulation defaults that "c" puts into memory; generation 0 keeps the flags.
void ApplyGenerationDefaults(uint32_t generation, bool& emulateSnap, bool& emulateQuickLink);

// Mobility Center needs a known power status and does not exist on XP.
bool MobilityCenterAvailable(uint32_t generation, bool powerStatusKnown);
