/*
 * Fits one rectangle into another by clamping each axis on its own.
 */
#include "ScreenFit.h"

#include <algorithm>

namespace {

int FitSpan(int start, int length, int areaStart, int areaLength) {
    // With area 0 to 100, start 90 and length 30 give 70; length 120 gives -20, which max lifts to
    // 0.
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

}  // namespace

QPoint FitWithin(const QRect& frame, const QRect& area) {
    return {FitSpan(frame.x(), frame.width(), area.x(), area.width()),
            FitSpan(frame.y(), frame.height(), area.y(), area.height())};
}
