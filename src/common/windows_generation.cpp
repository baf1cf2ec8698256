#include "common/windows_generation.h"

uint32_t ClassifyWindowsVersion(uint32_t major, uint32_t minor)
{
    if (major == 5 && minor >= 1)
        return 1;
    if (major == 6) {
        switch (minor) {
        case 0: return 2;
        case 1: return 3;
        case 2: return 4;
        default: break;
        }
    }
    return 0;
}

bool OffersSnapEmulation(uint32_t generation)
{
    return generation <= 2;
}

bool OffersQuickLinkEmulation(uint32_t generation)
{
    return generation <= 3;
}

void ApplyGenerationDefaults(uint32_t generation, bool& emulateSnap, bool& emulateQuickLink)
{
    if (generation == 0 || generation > 4)
        return;
    emulateSnap = OffersSnapEmulation(generation);
    emulateQuickLink = OffersQuickLinkEmulation(generation);
}

bool MobilityCenterAvailable(uint32_t generation, bool powerStatusKnown)
{
    return powerStatusKnown && generation != 1;
}
