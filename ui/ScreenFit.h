#pragma once

#include <QPoint>
#include <QRect>

// Where a window whose frame is frame goes so that it lies wholly within area: where it is if it
// fits, else moved just enough. A window larger than area keeps its top left corner, and so its
// title bar, within area.
QPoint FitWithin(const QRect& frame, const QRect& area);
