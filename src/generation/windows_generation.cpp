#include "generation/windows_generation.h"

Generation ClassifyWindowsVersion(uint32_t major, uint32_t minor)
{
    if (major == 5 && minor >= 1)
        return kGenerationXp;
    if (major == 6) {
        switch (minor) {
        case 0: return kGenerationVista;
        case 1: return kGenerationSeven;
        case 2: return kGenerationEightAndLater;
        default: break;
        }
    }
    return kGenerationOther;
}

bool OffersSnapEmulation(uint32_t generation)
{
    return generation <= kGenerationVista;
}

bool OffersQuickLinkEmulation(uint32_t generation)
{
    return generation <= kGenerationSeven;
}

void ApplyGenerationDefaults(uint32_t generation, bool& emulateSnap, bool& emulateQuickLink)
{
    if (generation == kGenerationOther || generation > kGenerationEightAndLater)
        return;
    emulateSnap = OffersSnapEmulation(generation);
    emulateQuickLink = OffersQuickLinkEmulation(generation);
}

bool MobilityCenterAvailable(uint32_t generation, bool powerStatusKnown)
{
    return powerStatusKnown && generation != kGenerationXp;
}
