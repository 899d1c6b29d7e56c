// The Human figure's head, neck, hands and shoulder insignia.
#include <cmath>

#include "figures/human.h"
#include "render/figure_limbs.h"
#include "render/flat_shapes.h"
#include "render/figure_strips.h"
#include "render/round_shapes.h"
#include "render/tube.h"
#include "render/vectors.h"

namespace zv {

void AddHumanHead(DrawFieldCollection& out, const Vector3& H, const Vector3& headDirection,
                  const Vector3& headUp, const FigureTextures& t, bool hair) {
  const Vector3 D = ScaledToLength(headDirection, 0.1f);  // forward
  const Vector3 u = ScaledToLength(headUp, 0.08f);        // up
  const Vector3 S = ScaledToLength(CrossProduct(D, u), 0.08f);
  AddEllipsoidStrip(out, H + 0.3f * D + 0.5f * u, 2.2f * u, D, S, t.Haut, 6, 4);  // face
  if (hair) AddEllipsoidStrip(out, H + 0.3f * D + 1.3f * u, 1.4f * u, 0.95f * D, 0.95f * S, t.Hair, 6, 8);
  // Eyes a pixel or two wide on the board: two bands make them as round as
  // four would.
  for (float k : {-0.4f, 0.4f}) {
    AddSphereStrip(out, H + 1.05f * D + 0.8f * u + k * S, 0.015f, t.Haut, 6, 2);   // lid
    AddSphereStrip(out, H + 1.05f * D + 0.7f * u + k * S, 0.015f, t.Weiss, 6, 2);  // eyeball
  }
  const Vector3 mouth = H + 0.85f * D;
  AddTube(out, mouth, 0.04f, mouth - u / 20, 0.04f, t.Schwarz, 8, 8);
  AddTube(out, H + 1.25f * D + 0.2f * u, 0.008f, H + 1.15f * D + 0.7f * u, 0.005f, t.Haut, 6, 6);
}

HeadFrame HumanHeadFrame(const Vector3& H, const Vector3& headDirection, const Vector3& headUp) {
  // Round the hair's centre (0.03 forward of and 0.104 above the head
  // point), as wide and long as the face, up to the top of the hair.
  return MakeHeadFrame(H, headDirection, headUp, 0.03f, 0.104f, 0.08f, 0.1f, 0.112f);
}

void AddHumanNeck(DrawFieldCollection& out, const BodyJoints& j, const Vector3& chestForward,
                  const FigureTextures& t) {
  TubeAxes axes;
  axes.UseU = true;
  axes.U = ScaledToLength(CrossProduct(CrossProduct(j.Neck, chestForward), j.Neck), 1);
  axes.UseV = true;
  axes.V = ScaledToLength(CrossProduct(axes.U, j.Neck), 1);
  // A straight taper: one band draws exactly what more bands would.
  // The top shows under a head bent far back: closed.
  AddLiddedTube(out, j.NeckPoint, 0.08f, j.HeadPoint, 0.06f, t.Haut, 8, 8, TubeLids::AtP2, 1, axes);
}

void AddHumanInsignia(DrawFieldCollection& out, const BodyJoints& j, const Vector3& chestForward,
                      const std::string& typePattern, const FigureTextures& t) {
  const Vector3 A = ScaledToLength(chestForward, 0.01f);
  const Vector3 V = ScaledToLength(j.Neck, 0.09f);
  const Vector3 C = ScaledToLength(j.Shoulder, 0.1f);
  const Vector3 Q = j.NeckPoint + 0.9f * V - 3.0f * A;
  for (float i : {-1.0f, 1.0f})
    for (int k = -1; k <= 1; ++k) {
      const char stripe = k + 1 < int(typePattern.size()) ? typePattern[k + 1] : ' ';
      if (stripe != '1' && stripe != '2') continue;
      // A flat stripe, seen from both sides.
      AddQuad(out, Q + i * C + float(k) * A, A, i * C - V / 4, stripe == '1' ? t.Hblau : t.Gelb, 0,
              0, 1, 1);
      out.AddBackFaces(out.TexturedItems().size() - 1);
    }
}

void AddPosedHand(DrawFieldCollection& out, const HandPose& h, int16_t side,
                  const TextureRef& texture) {
  if (h.Bend >= 0) {
    AddHand(out, h.Point, h.Axis1, h.Axis2, static_cast<int16_t>(std::nearbyint(h.Bend)), side,
            texture, {});
  } else {
    const float girth[] = {-h.Bend};
    AddHand(out, h.Point, h.Axis1, h.Axis2, 1, side, texture, girth);
  }
}

}  // namespace zv
