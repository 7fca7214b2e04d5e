#pragma once

#include "lookupports.h"

// The screens as Qt knows them, in its order; the scale is the device pixel ratio.
class QtScreenList : public ScreenList
{
public:
    std::optional<double> scaleAt(QPointF p) const override;
};
