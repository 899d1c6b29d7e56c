/*
 * Reads and writes the flat float "field array" that the header lays out, and edits the
 * collection's textured and line item vectors. Every method that changes the items ends in
 * Changed, which drops the batch kept on the device and resets the unchanged-draw counter, so the
 * next draws stream the vertices again. GetVal clears, appends through AppendArrays and clears
 * again if anything throws. SendVal writes the same layout that AppendArrays reads.
 */
#include "render/field_collection.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// A count must be a whole, non-negative float no larger than 1e8; NaN fails the first test. For
// example, 3.0 gives 3 and 2.5 throws std::invalid_argument.
size_t CountAt(const std::vector<float>& values, size_t k) {
  if (k >= values.size())
    throw std::out_of_range("field array: count at index " + std::to_string(k) +
                            " lies beyond its end (" + std::to_string(values.size()) +
                            " elements)");
  float v = values[k];
  if (!(v >= 0) || v != std::floor(v) || v > 1e8f)
    throw std::invalid_argument("field array: bad count " + std::to_string(v) + " at index " +
                                std::to_string(k));
  return static_cast<size_t>(v);
}

// The remaining elements are divided by the vertex width instead of multiplying n, so a huge n
// cannot overflow. For example, 12 elements from k = 2 at width 5 leave room for 2 vertices, so n
// = 3 throws.
void CheckRoom(const std::vector<float>& values, size_t k, size_t n, size_t perVertex) {
  if (n > (values.size() - k) / perVertex)
    throw std::out_of_range("field array: " + std::to_string(n) + " vertices from index " +
                            std::to_string(k) + " run past its end (" +
                            std::to_string(values.size()) + " elements)");
}

// k is advanced past the n vertices, so the next count is read right after them.
void ReadTextured(const std::vector<float>& values, size_t& k, size_t n,
                  std::vector<TexturedVertex>& out) {
  CheckRoom(values, k, n, 5);
  out.resize(n);
  for (size_t i = 0; i < n; ++i, k += 5)
    out[i] = {values[k], values[k + 1], values[k + 2], values[k + 3], values[k + 4]};
}

void ReadColored(const std::vector<float>& values, size_t& k, size_t n,
                 std::vector<ColoredVertex>& out) {
  CheckRoom(values, k, n, 4);
  out.resize(n);
  for (size_t i = 0; i < n; ++i, k += 4)
    out[i] = {values[k], values[k + 1], values[k + 2], FieldToColor(values[k + 3])};
}

}  // namespace

// A float holds integers exactly only up to 2^24, so a larger colour is stored rounded; for
// example, 16777217 becomes 16777216.
float ColorToField(int32_t color) { return static_cast<float>(color); }

int32_t FieldToColor(float value) {
  double v = std::nearbyint(static_cast<double>(value));
  // Values outside the int32 range are clamped, because casting them to int32_t would be
  // undefined.
  if (v >= 2147483647.0) return INT32_MAX;
  if (v <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(v);
}

// Example: one textured item with 3 list and 4 strip vertices and no lines gives 2 + 2 + 5 * 7 =
// 39.
int FieldArrayUpperBound(const std::vector<TexturedItem>& textured,
                         const std::vector<LineItem>& lines) {
  size_t n = 2;
  for (const TexturedItem& t : textured) n += 2 + 5 * (t.List.size() + t.Strip.size());
  for (const LineItem& l : lines) n += 2 + 4 * (l.List.size() + l.Strip.size());
  return static_cast<int>(n);
}

DrawFieldCollection::DrawFieldCollection() = default;
DrawFieldCollection::~DrawFieldCollection() = default;
DrawFieldCollection::DrawFieldCollection(DrawFieldCollection&&) noexcept = default;
DrawFieldCollection& DrawFieldCollection::operator=(DrawFieldCollection&&) noexcept = default;

// Only the items are copied, so the copy starts with no device batch and a zero counter and
// streams its first draws.
DrawFieldCollection::DrawFieldCollection(const DrawFieldCollection& other)
    : textured_(other.textured_), lines_(other.lines_) {}

DrawFieldCollection& DrawFieldCollection::operator=(const DrawFieldCollection& other) {
  if (this != &other) {
    textured_ = other.textured_;
    lines_ = other.lines_;
    // The batch kept on the device described the old items, so it has to be dropped.
    Changed();
  }
  return *this;
}

void DrawFieldCollection::Changed() {
  onDevice_.reset();
  drawsUnchanged_ = 0;
}

void DrawFieldCollection::Clear() {
  textured_.clear();
  lines_.clear();
  Changed();
}

void DrawFieldCollection::ScaleFrom(size_t firstTextured, const Vector3& centre, float factor) {
  for (size_t i = firstTextured; i < textured_.size(); ++i)
    for (auto* vertices : {&textured_[i].Strip, &textured_[i].List})
      for (TexturedVertex& v : *vertices) {
        v.x = centre.x + (v.x - centre.x) * factor;
        v.y = centre.y + (v.y - centre.y) * factor;
        v.z = centre.z + (v.z - centre.z) * factor;
      }
  Changed();
}

void DrawFieldCollection::AddBackFaces(size_t firstTextured) {
  for (size_t i = firstTextured; i < textured_.size(); ++i) {
    TexturedItem& item = textured_[i];
    // The list is rounded down to whole triangles; for example, 7 vertices give 6, and the
    // leftover vertex gets no back face.
    const size_t listed = item.List.size() / 3 * 3;
    std::vector<TexturedVertex> back;
    back.reserve(listed + 3 * (item.Strip.size() >= 3 ? item.Strip.size() - 2 : 0));
    for (size_t k = 0; k < listed; k += 3)
      back.insert(back.end(), {item.List[k], item.List[k + 2], item.List[k + 1]});
    // Strip triangle k is (k, k+1, k+2), every other one turned; the back
    // takes each the other way round.
    for (size_t k = 0; k + 2 < item.Strip.size(); ++k) {
      const TexturedVertex &a = item.Strip[k], &b = item.Strip[k + 1], &c = item.Strip[k + 2];
      // An even strip triangle is wound (a, b, c), so swapping a and b reverses it. An odd one is
      // drawn turned, so its stored order is already the reverse.
      if (k % 2 == 0) back.insert(back.end(), {b, a, c});
      else back.insert(back.end(), {a, b, c});
    }
    // Back faces of strip triangles are also appended to the list; the strip itself is left as it
    // is.
    item.List.insert(item.List.end(), back.begin(), back.end());
  }
  Changed();
}

void DrawFieldCollection::Add(const DrawFieldCollection& other) {
  // Inserting a vector's own range into itself could read through iterators that a reallocation
  // has invalidated, so a copy is added instead.
  if (&other == this) {
    DrawFieldCollection copy(other);
    Add(copy);
    return;
  }
  textured_.insert(textured_.end(), other.textured_.begin(), other.textured_.end());
  lines_.insert(lines_.end(), other.lines_.begin(), other.lines_.end());
  Changed();
}

void DrawFieldCollection::AddItem(TexturedItem item) {
  textured_.push_back(std::move(item));
  Changed();
}

void DrawFieldCollection::AddItem(LineItem item) {
  lines_.push_back(std::move(item));
  Changed();
}

void DrawFieldCollection::GetVal(const std::vector<float>& values,
                                 const std::vector<TextureRef>& textures) {
  Clear();
  try {
    AppendArrays(values, textures);
  } catch (...) {
    Clear();
    throw;
  }
}

void DrawFieldCollection::AppendArrays(const std::vector<float>& values,
                                       const std::vector<TextureRef>& textures) {
  // Both counts are checked before any vertex is read. The texture array may be longer than
  // nTextured, which is how its spare element fits.
  size_t nTextured = CountAt(values, 0);
  size_t nLines = CountAt(values, 1);
  if (nTextured > textures.size())
    throw std::out_of_range("field array: " + std::to_string(nTextured) +
                            " textured items but " + std::to_string(textures.size()) +
                            " textures");
  size_t k = 2;
  // Items are parsed into local vectors and appended only after all of them are read, so a throw
  // leaves the existing items untouched.
  std::vector<TexturedItem> newTextured(nTextured);
  for (size_t t = 0; t < nTextured; ++t) {
    size_t nList = CountAt(values, k);
    size_t nStrip = CountAt(values, k + 1);
    k += 2;
    ReadTextured(values, k, nList, newTextured[t].List);
    ReadTextured(values, k, nStrip, newTextured[t].Strip);
    // Texture t belongs to textured item t by position.
    newTextured[t].Texture = textures[t];
  }
  std::vector<LineItem> newLines(nLines);
  for (size_t t = 0; t < nLines; ++t) {
    size_t nList = CountAt(values, k);
    size_t nStrip = CountAt(values, k + 1);
    k += 2;
    ReadColored(values, k, nList, newLines[t].List);
    ReadColored(values, k, nStrip, newLines[t].Strip);
  }
  for (auto& item : newTextured) textured_.push_back(std::move(item));
  for (auto& item : newLines) lines_.push_back(std::move(item));
  Changed();
}

void DrawFieldCollection::SendVal(std::vector<float>& values,
                                  std::vector<TextureRef>& textures) const {
  // The +1 is the spare element; every unused element stays 0 and the spare texture is null.
  values.assign(FieldArrayUpperBound(textured_, lines_) + 1, 0.0f);
  textures.assign(textured_.size() + 1, nullptr);
  size_t k = 0;
  // Counts are written as floats, which hold them exactly only up to 2^24.
  values[k++] = static_cast<float>(textured_.size());
  values[k++] = static_cast<float>(lines_.size());
  for (size_t t = 0; t < textured_.size(); ++t) {
    const TexturedItem& item = textured_[t];
    values[k++] = static_cast<float>(item.List.size());
    values[k++] = static_cast<float>(item.Strip.size());
    for (const auto* array : {&item.List, &item.Strip})
      for (const TexturedVertex& v : *array) {
        values[k++] = v.x;
        values[k++] = v.y;
        values[k++] = v.z;
        values[k++] = v.tu;
        values[k++] = v.tv;
      }
    textures[t] = item.Texture;
  }
  for (const LineItem& item : lines_) {
    values[k++] = static_cast<float>(item.List.size());
    values[k++] = static_cast<float>(item.Strip.size());
    for (const auto* array : {&item.List, &item.Strip})
      for (const ColoredVertex& v : *array) {
        values[k++] = v.x;
        values[k++] = v.y;
        values[k++] = v.z;
        values[k++] = ColorToField(v.color);
      }
  }
}
