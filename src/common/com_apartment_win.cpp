#include "common/com_apartment_win.h"

#include "common/late_bound_win.h"

namespace {

bool Started = false;

}  // namespace

bool EnsureComApartment()
{
    if (!Started) {
        const auto init = LateBound::CoInitializeEx();
        Started = init != nullptr && SUCCEEDED(init(nullptr, COINIT_APARTMENTTHREADED));
    }
    return Started;
}

void ReleaseComApartment()
{
    if (!Started)
        return;
    if (const auto uninit = LateBound::CoUninitialize())
        uninit();
    Started = false;
}
