#include "platform/device.h"

#include <atomic>
#include <stdexcept>
#include <string>

#include "platform/null_device.h"

namespace {

std::atomic<uint64_t> nextDeviceId{1};

// Render states of a freshly set-up device: no lighting, no culling, depth
// test on, solid fill, no fog.
const std::pair<RenderState, int32_t> kDefaultStates[] = {
    {RenderState::ZEnable, 1},      {RenderState::FillMode, 3},
    {RenderState::CullMode, 1},     {RenderState::FogEnable, 0},
    {RenderState::FogColor, 0},     {RenderState::FogTableMode, 0},
    {RenderState::FogStart, 0},     {RenderState::FogEnd, 0x3F800000},  // 1.0f
    {RenderState::FogDensity, 0x3F800000},
    {RenderState::RangeFogEnable, 0}, {RenderState::Lighting, 0},
    {RenderState::FogVertexMode, 0},
};

Device* currentDevice = nullptr;

}  // namespace

Device::Device() : id_(nextDeviceId++) {
  for (auto& t : transforms_) t = Matrix4::Identity();
  renderStates_.assign(std::begin(kDefaultStates), std::end(kDefaultStates));
}

void Device::Clear(uint32_t color, float depth) {
  if (recording_) {  // a backdrop cleared away before its end
    recording_ = false;
    recorded_.Reset();
  }
  clearColor_ = color;
  clearDepth_ = depth;
  drawnSinceClear_ = false;
  DoClear(color, depth);
}

void Device::BeginBackdrop() {
  if (!KeepsBackdrops() || recording_ || drawnSinceClear_) return;
  StartRecording();
}

// The recording starts with everything the picture depends on: the clear
// and the whole state the backdrop's first call finds.
void Device::StartRecording() {
  recording_ = true;
  backdropCamera_ = {transforms_[static_cast<int>(TransformState::View)],
                     transforms_[static_cast<int>(TransformState::Projection)]};
  recorded_.Reset();
  recorded_.AddClear(clearColor_, clearDepth_);
  for (int which = 0; which < 3; ++which)
    recorded_.AddTransform(static_cast<TransformState>(which), transforms_[which]);
  for (const auto& [state, value] : renderStates_) recorded_.AddRenderState(state, value);
  recorded_.AddTexture(texture_);
  recorded_.AddVertexFormat(format_);
}

void Device::EndBackdrop() {
  if (!recording_) return;
  recording_ = false;
  drawnSinceClear_ = true;
  const bool same = recorded_ == last_;
  if (same && lastKept_) {
    // The state is already what the calls left; only the picture comes back.
    RestoreBackdrop();
    ++backdropsRestored_;
    changesInARow_ = 0;
    recorded_.Reset();
    return;
  }
  // A backdrop that came twice in a row is kept. So is one that changed
  // under a still camera, at once: a scene's start or end changes it a few
  // frames in a row (a figure sets off, a victim begins its part, a figure
  // comes to rest and its geometry is then kept on the device) and then
  // leaves it alone; a change not kept would be drawn a second time the
  // frame after, at the full cost, where a copy costs a few per cent of it.
  // A backdrop that changes every frame (a camera turning) is not copied,
  // nor one that goes on changing under a still camera after
  // kKeptChangesInARow changes.
  const bool stillCamera = backdropCamera_ == lastBackdropCamera_;
  changesInARow_ = same ? 0 : changesInARow_ + 1;
  lastKept_ = same || (stillCamera && changesInARow_ <= kKeptChangesInARow);
  if (!lastKept_) DrawFrameUnkept();
  recorded_.PlayOn(*this);
  if (lastKept_) {
    SaveBackdrop();
    ++backdropsKept_;
  }
  lastBackdropCamera_ = backdropCamera_;
  std::swap(last_, recorded_);
  recorded_.Reset();
}

void Device::ForgetKeptBackdrop() {
  lastKept_ = false;
  changesInARow_ = 0;
  last_.Reset();
}

void Device::SetTransform(TransformState which, const Matrix4& matrix) {
  if (recording_) recorded_.AddTransform(which, matrix);
  else BeforeStateChange();
  transforms_[static_cast<int>(which)] = matrix;
  ++transformSerial_;
}

const Matrix4& Device::GetTransform(TransformState which) const {
  return transforms_[static_cast<int>(which)];
}

void Device::SetRenderState(RenderState state, int32_t value) {
  if (recording_) recorded_.AddRenderState(state, value);
  else BeforeStateChange();
  ++renderStateSerial_;
  for (auto& [s, v] : renderStates_)
    if (s == state) {
      v = value;
      return;
    }
  renderStates_.emplace_back(state, value);
}

int32_t Device::GetRenderState(RenderState state) const {
  for (const auto& [s, v] : renderStates_)
    if (s == state) return v;
  return 0;
}

void Device::SetTexture(const TextureRef& texture) {
  if (recording_) recorded_.AddTexture(texture);
  texture_ = texture;
}

void Device::SetVertexFormat(VertexFormat format) {
  format_ = format;
  if (recording_) recorded_.AddVertexFormat(format);
  else OnSetVertexFormat(format);
}

void Device::DrawPrimitiveUP(PrimitiveType type, int primitiveCount, const void* vertices,
                             int stride) {
  if (stride != StrideOf(format_))
    throw std::invalid_argument("DrawPrimitiveUP: stride " + std::to_string(stride) +
                                " does not fit the vertex format " +
                                std::to_string(static_cast<int>(format_)));
  if (primitiveCount < 0)
    throw std::invalid_argument("DrawPrimitiveUP: negative primitive count");
  if (primitiveCount == 0) return;
  if (vertices == nullptr) throw std::invalid_argument("DrawPrimitiveUP: no vertices");
  if (recording_) {
    recorded_.AddDraw(type, primitiveCount, vertices,
                      static_cast<size_t>(VertexCountOf(type, primitiveCount)) * stride);
    return;
  }
  drawnSinceClear_ = true;
  DoDraw(type, primitiveCount, vertices);
}

void Device::DrawStaticGeometry(const std::shared_ptr<const StaticGeometry>& geometry) {
  if (!geometry) throw std::invalid_argument("DrawStaticGeometry: no geometry");
  if (geometry->DeviceId() != id_)
    throw std::logic_error("DrawStaticGeometry: geometry of another device");
  if (recording_) {
    // The state the draws leave is known now, for the getters.
    recorded_.AddStaticDraw(geometry);
    for (const GeometryDraw& draw : geometry->Draws()) {
      format_ = draw.format;
      if (draw.setsTexture) texture_ = draw.texture;
    }
    return;
  }
  drawnSinceClear_ = true;
  for (const GeometryDraw& draw : geometry->Draws()) {
    if (draw.format != format_) SetVertexFormat(draw.format);
    if (draw.setsTexture) SetTexture(draw.texture);
    if (draw.primitiveCount > 0) DoDrawStatic(*geometry, draw);
  }
}

Device& TheDevice() {
  static NullDevice nullDevice;
  return currentDevice ? *currentDevice : nullDevice;
}

void SetDevice(Device* device) { currentDevice = device; }
