#pragma once

// The engine as the programs outside banner/ use it; what banner/internal/ holds is the
// engine's own.
#include "internal/BannerDrawing.h"
#include "internal/BannerImage.h"
#include "internal/BannerSize.h"
#include "internal/BuildBanner.h"
#include "internal/CollectedView.h"
#include "internal/FontError.h"
#include "internal/FontFileBytes.h"
#include "internal/FontFiles.h"
#include "internal/SignWriter.h"
#include "internal/Signs.h"
#include "internal/TextMetrics.h"
#include "internal/TextUnits.h"
#include "internal/Utf8.h"
#include "internal/WholeBanner.h"
