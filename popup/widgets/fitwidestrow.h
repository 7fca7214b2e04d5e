#pragma once

class QComboBox;

// Sets a filled menu as wide as its widest row needs, measured in its own
// font with the style's frame and arrow around it: every row reads whole in
// any interface language, where a width set in pixels cut the longer ones,
// and a narrow window squeezes the rows beside the menu, not its text. Call
// it once the rows and the font are set.
void fitWidestRow(QComboBox *c);
