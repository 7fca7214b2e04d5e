#pragma once

#include "ipaguide.h"

#include <QList>
#include <QPointF>

// The outlines of the mouth drawing, in its units: a profile facing left,
// 400 across and 460 down, y growing downwards.
namespace MouthShapes {

using Points = QList<QPointF>;

// Uniform Catmull-Rom through the points, `steps` points per segment, the
// last point appended; fewer than 3 points come back unchanged.
Points smooth(const Points &points, int steps = 10);

const Points &head();
const Points &cavity();
const Points &palate();
const Points &nasalPassage();
const Points &upperTeeth();
const Points &lowerTeeth();
const Points &nasalAir();
// The tongue of a place (the rest tongue for lips and throat).
const Points &tongue(IPAGuide::Place place);
// The oral air line towards the target.
Points oralAir(QPointF target);

} // namespace MouthShapes
