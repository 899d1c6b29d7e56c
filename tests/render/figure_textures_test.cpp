// Weapons take the shared textures by colour: metal grey, wood brown,
// arrows light blue.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/figure_weapons.h"
#include "tests/render/texture_fixture.h"

namespace {

// Collects each textured item's texture file name in item order, with "" for an item that has no
// texture, so a whole mesh compares against one expected list.
std::vector<std::string> TextureNames(const DrawFieldCollection& mesh) {
  std::vector<std::string> names;
  for (const TexturedItem& item : mesh.TexturedItems()) names.push_back(item.Texture ? item.Texture->Name() : "");
  return names;
}

using WeaponTextures = SharedTexturesTest;

// The fixture writes every shared texture from the same grey bitmap, so only the file names tell
// the textures apart.
TEST_F(WeaponTextures, MetalIsGreyWoodIsBrown) {
  const Vector3 p{0, 0, 0}, up{0, 1, 0}, right{1, 0, 0};
  std::vector<std::string> mace = TextureNames(MakeMace(p, up));
  EXPECT_EQ(mace, (std::vector<std::string>{"braun.bmp", "braun.bmp", "grau.bmp"}));

  EXPECT_EQ(TextureNames(MakeAxe(p, up, right)), (std::vector<std::string>{"braun.bmp", "grau.bmp"}));
  EXPECT_EQ(TextureNames(MakeStaff(p, up)), (std::vector<std::string>{"braun.bmp", "grau.bmp"}));

  // With the last argument true the bow gets an arrow, making 11 items: the grip, two sets of
  // three limb steps plus a string, then the shaft and point.
  std::vector<std::string> bow = TextureNames(MakeBow(p, up, right, 0, true));
  ASSERT_EQ(bow.size(), 11u);
  EXPECT_EQ(bow[0], "braun.bmp");   // grip
  EXPECT_EQ(bow[1], "braun.bmp");   // limb
  EXPECT_EQ(bow[4], "grau.bmp");    // string
  EXPECT_EQ(bow[9], "hblau.bmp");   // arrow shaft
  EXPECT_EQ(bow[10], "grau.bmp");   // arrow point

  // The two textures passed in by colour index end up on the second and third items, while the
  // blade keeps the metal texture.
  std::vector<std::string> sword =
      TextureNames(MakeStandardSword(p, up, right, TextureByColorIndex(14), TextureByColorIndex(7)));
  EXPECT_EQ(sword, (std::vector<std::string>{"grau.bmp", "gelb.bmp", "gelb.bmp"}));
}

}  // namespace
