#pragma once
// Which square a click means: the square of the figure the pointer is on,
// or else the floor square under it. A figure is taken as a few upright
// cylinders over its square (legs and trunk, shoulders, head) as tall as the
// figure, so a click on a pawn's head picks the pawn and not the square
// behind it.

#include "chess/rules.h"
#include "shell/camera.h"

// The height of the cylinder that stands for a figure of the piece code.
float FigureHeight(int piece);

// The nearest figure's square the ray meets, else the floor square it
// meets; column -1 when it meets neither on the board. `aspect`: the
// screen's width through height.
PickedSquare PickFigureOrSquare(const Camera& view, float pointerX, float pointerY,
                                const zv::SquareTable& shown, float aspect = 1);
