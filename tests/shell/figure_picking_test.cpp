// A click on a figure picks the figure's square, not the floor behind it.

#include "shell/figure_picking.h"

#include <gtest/gtest.h>

#include <cmath>

#include "chess/referee.h"
#include "render/vectors.h"

namespace {

// The pointer position (screen units) whose ray passes through `p`.
void ScreenPointOf(const Camera& view, Vector3 p, float& px, float& py) {
  // Inverts the camera's pointer mapping around the centre: d is the ray direction at (0, 0), and
  // r and u are its changes for one pointer unit right and one up. v is projected onto d to get
  // the depth s, then onto r and u, each divided by s so the offset is counted where d has weight
  // one.
  const ViewRay centre = view.PointerRay(0, 0);
  const ViewRay right = view.PointerRay(1, 0), up = view.PointerRay(0, 1);
  const Vector3 d = centre.Direction, r = right.Direction - d, u = up.Direction - d;
  const Vector3 v = p - view.Eye();
  auto dot = [](Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
  const float s = dot(v, d) / dot(d, d);
  px = dot(v, r) / dot(r, r) / s;
  py = dot(v, u) / dot(u, u) / s;
}

// The referee's opening position as a square table; the castling and en passant state are copied
// out with it and dropped.
zv::SquareTable StartPosition() {
  zv::Referee referee;
  referee.ResetField();
  zv::SquareTable squares;
  zv::CastleTable castling;
  int16_t enPassant = 0;
  referee.SendField(squares, castling, enPassant);
  return squares;
}

TEST(FigurePicking, AClickOnAHeadPicksThatFigure) {
  const zv::SquareTable board = StartPosition();
  struct Case {
    void (Camera::*preset)();
    int x, y;  // the figure clicked on, at the top of its head
  };
  const Case cases[] = {{&Camera::SetViewWhite, 4, 1}, {&Camera::SetViewWhite, 3, 0},
                        {&Camera::SetViewWhite, 0, 6}, {&Camera::SetViewBlack, 6, 6},
                        {&Camera::ResetView, 4, 1}};
  for (const Case& c : cases) {
    Camera view;
    (view.*c.preset)();
    float px = 0, py = 0;
    // Just under the top of the figure on square (x, y), centred on that square: a point on the
    // figure well above the floor.
    const Vector3 head{c.x + 0.5f, FigureHeight(board[c.x][c.y]) - 0.05f, c.y + 0.5f};
    ScreenPointOf(view, head, px, py);
    const PickedSquare floor = view.PickSquare(px, py);
    // Keeps each case meaningful: the floor ray through the head must land on another square, so
    // only picking that accounts for the figure can pass.
    EXPECT_FALSE(floor.Column == c.x && floor.Row == c.y) << "the floor alone would pick the figure";
    const PickedSquare picked = PickFigureOrSquare(view, px, py, board);
    EXPECT_EQ(picked.Column, c.x);
    EXPECT_EQ(picked.Row, c.y);
  }
}

TEST(FigurePicking, EmptySquaresAndTheGroundFallBackToTheFloor) {
  const zv::SquareTable board = StartPosition();
  Camera view;
  view.SetViewWhite();
  float px = 0, py = 0;
  ScreenPointOf(view, {4.5f, 0, 3.5f}, px, py);  // e4, empty
  PickedSquare picked = PickFigureOrSquare(view, px, py, board);
  EXPECT_EQ(picked.Column, 4);
  EXPECT_EQ(picked.Row, 3);
  // Left of column 0, so no square, figure or floor of the board answers.
  ScreenPointOf(view, {-1.5f, 0, 3.5f}, px, py);  // the ground beside the board
  EXPECT_FALSE(PickFigureOrSquare(view, px, py, board).OnBoard());
}

}  // namespace
