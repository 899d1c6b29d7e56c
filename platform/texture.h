#pragma once
// A texture owned by the device that made it. Textures are shared by
// reference: meshes, menus and the texture table hold the same object, and it
// is released with its last holder. An empty reference means "no texture":
// surfaces drawn with it are untextured (plain white).

#include <memory>
#include <string>

class Texture {
 public:
  Texture(std::string name, int width, int height)
      : name_(std::move(name)), width_(width), height_(height) {}
  virtual ~Texture() = default;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // The file the texture was loaded from (for messages and tests).
  const std::string& Name() const { return name_; }
  // Size of the top mip level.
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Size of the picture the texture was made from, before it was scaled to
  // the size asked for (its proportions are those a picture shows at); the
  // top level's size unless the loader says otherwise.
  int PictureWidth() const { return pictureWidth_ > 0 ? pictureWidth_ : width_; }
  int PictureHeight() const { return pictureHeight_ > 0 ? pictureHeight_ : height_; }
  void SetPictureSize(int width, int height) {
    pictureWidth_ = width;
    pictureHeight_ = height;
  }

 private:
  std::string name_;
  int width_;
  int height_;
  int pictureWidth_ = 0, pictureHeight_ = 0;
};

using TextureRef = std::shared_ptr<Texture>;

// How a texture is drawn. Most are drawn at any size, also smaller than
// their pixels, and are sampled from their whole mip chain. A texture always
// drawn larger than its pixels (the board's squares, the ground and the sky
// span several pixels a texel from every view) needs its top level only:
// the picture is the same, and a software rasteriser no longer works out a
// mip level for every pixel of the largest surfaces.
enum class TextureUse { AnySize, AlwaysEnlarged };
