#include "platform/triangle_runs.h"

namespace {

bool IsTriangles(const GeometryDraw& d) {
  return d.format == VertexFormat::Textured &&
         (d.type == PrimitiveType::TriangleList || d.type == PrimitiveType::TriangleStrip);
}

void AppendIndices(const GeometryDraw& d, std::vector<uint32_t>& out) {
  const auto first = static_cast<uint32_t>(d.firstVertex);
  const auto count = static_cast<uint32_t>(d.primitiveCount);
  for (uint32_t t = 0; t < count; ++t) {
    if (d.type == PrimitiveType::TriangleList) {
      out.insert(out.end(), {first + 3 * t, first + 3 * t + 1, first + 3 * t + 2});
    } else if (t % 2 == 0) {
      out.insert(out.end(), {first + t, first + t + 1, first + t + 2});
    } else {  // the order a strip's odd triangle has: the same plane equations
      out.insert(out.end(), {first + t + 1, first + t, first + t + 2});
    }
  }
}

}  // namespace

TriangleRuns MergeTriangleRuns(const std::vector<GeometryDraw>& draws) {
  TriangleRuns result;
  result.runOfDraw.assign(draws.size(), -1);
  // Candidate runs: the triangle draws between two changes of texture or
  // format, or draws of anything else.
  std::vector<int> members;
  auto close = [&] {
    if (members.size() >= 2) {
      TriangleRun run;
      run.firstDraw = members.front();
      run.lastDraw = members.back();
      run.firstIndex = result.indices.size();
      for (int i : members) {
        AppendIndices(draws[i], result.indices);
        result.runOfDraw[i] = static_cast<int>(result.runs.size());
      }
      run.indexCount = static_cast<int>(result.indices.size() - run.firstIndex);
      result.runs.push_back(run);
    }
    members.clear();
  };
  const Texture* texture = nullptr;
  bool textureKnown = false;  // before the first bind the device's texture holds
  for (size_t i = 0; i < draws.size(); ++i) {
    const GeometryDraw& d = draws[i];
    if (d.format != VertexFormat::Textured) {
      close();
      continue;
    }
    if (d.setsTexture && !(textureKnown && d.texture.get() == texture)) {
      close();
      texture = d.texture.get();
      textureKnown = true;
    }
    if (d.primitiveCount <= 0) continue;
    if (!IsTriangles(d)) {
      close();
      continue;
    }
    members.push_back(static_cast<int>(i));
  }
  close();
  return result;
}
