#pragma once

// The extras' views in the bubble's places: the unit box, the place button,
// the encyclopedia badge, the picture and the maps button.
namespace ExtrasViews {

void install();

}
