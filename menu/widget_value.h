#pragma once
// The value of a slider, check box or list, kept as text in its widget.
//
// Settings cross into the game as singles, and the game keeps some of them
// in forms of its own (the game speed as 0.002 + 0.016 v, the volume in
// hundredths of a decibel), so what a setting reads back differs from what
// was set by a rounding residue far below a millionth. Written with six
// decimals, the value that comes back is the very text that was set; a
// slider moves in steps of a thousandth, which the volume's 1/2000 steps
// keep exactly.

#include <string>

// The text of a widget value: at most six decimals, plain form (".5", "2",
// "0"); not-a-number and infinities are written as they are.
std::string WidgetValueText(double value);

// A widget's value text as a number; 0 for a text that holds no number or
// not a finite one, so a wrong setting cannot reach the drawing.
double WidgetValue(const std::string& text);

// A slider position 0..1 from where it was clicked, in thousandths.
double SliderStep(double position);
