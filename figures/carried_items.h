#pragma once
// What the figures carry and wear, chosen by their Equipment bits (set by the
// script command "$F"): bits 0-3 the item in the right hand, bits 4-7 the
// item in the left hand, bits 8-14 worn items, bits 15-18 the bows' options.
//
//   hand item  n and n + 8 (held further along the hand's second axis)
//   0, 8       none
//   1, 9       staff
//   2, 10      bow (right: drawn = bit 15, arrow = bit 16; left: bits 17, 18)
//   3, 11      standard sword
//   4, 12      sword
//   5, 13      axe
//   6          thin light-blue spear
//   7, 15      mace
//   14         none in the right hand; the thin spear in the left
//
//   worn item  bit (value)
//   8 (256)    brown belt around the pelvis
//   9 (512)    standard sword at the left hip
//   10 (1024)  standard sword at the right hip
//   11 (2048)  sword on the back, over the left shoulder
//   12 (4096)  sword on the back, over the right shoulder
//   13 (8192)  quiver of arrows on the back
//   14 (16384) grey shoulder guards
#include "figures/figure_textures.h"
#include "figures/pose_skeleton.h"
#include "render/field_collection.h"

namespace zv {

enum class Hand { Left, Right };

// The item number of a hand (0 when empty).
int HandItem(int Equipment, Hand hand);

// Adds the items of both hands, then the worn items.
void AddCarriedItems(DrawFieldCollection& out, const PoseSkeleton& s, const BodyJoints& j,
                     int Equipment, const FigureTextures& t);

}  // namespace zv
