#pragma once
// What the figures carry and wear, chosen by their Equipment bits (set by the
// script command "$F"): bits 0-3 the item in the right hand, bits 4-7 the
// item in the left hand, bits 8-14 worn items, bits 15-18 the bows' options,
// bits 19-21 the headgear and bit 22 a shield. (Equipment stays below 2^24,
// which the "$F" amount carries exactly.)
//
//   hand item  n and n + 8 (held further along the hand's second axis)
//   0, 8       none
//   1, 9       staff
//   2, 10      bow (right: drawn = bit 15, arrow = bit 16; left: bits 17, 18)
//   3, 11      standard sword
//   4, 12      sword
//   5, 13      axe
//   6          spear: a wooden shaft with a steel leaf point
//   7, 15      mace
//   14         none in the right hand; the spear in the left
//
//   worn item  bit (value)
//   8 (256)    brown belt around the pelvis
//   9 (512)    standard sword at the left hip
//   10 (1024)  standard sword at the right hip
//   11 (2048)  sword on the back, over the left shoulder
//   12 (4096)  sword on the back, over the right shoulder
//   13 (8192)  quiver of arrows on the back
//   14 (16384) grey shoulder guards
//   22 (4194304) round shield on the left forearm
//
//   headgear   (Equipment / 524288) and 7
//   1          crown
//   2          diadem
//   3          mitre
//   4          helmet with a crest
//   5          heavy helmet
#include "figures/figure_textures.h"
#include "figures/pose_skeleton.h"
#include "render/field_collection.h"
#include "render/figure_headgear.h"

namespace zv {

enum class Hand { Left, Right };

// The item number of a hand (0 when empty).
int HandItem(int Equipment, Hand hand);

enum class Headgear { None, Crown, Diadem, Mitre, CrestedHelmet, HeavyHelmet };
constexpr int kHeadgearUnit = 524288;  // Equipment of headgear 1
constexpr int kShield = 4194304;
Headgear HeadgearOf(int Equipment);
// Headgear that hides the top of the head (hair, head spikes) beneath it.
bool CoversTheHead(Headgear g);

// Adds the items of both hands, then the worn items and the headgear, fitted
// to the head.
void AddCarriedItems(DrawFieldCollection& out, const PoseSkeleton& s, const BodyJoints& j,
                     const HeadFrame& head, int Equipment, const FigureTextures& t);

}  // namespace zv
