/*
 * Scans a batch of draws once and collects textured triangle draws into groups keyed by the
 * texture bound at that moment. The groups are flushed into index runs whenever a non-triangle or
 * coloured draw ends the stretch, or, without byTexture, a change of texture does. Only groups of
 * two or more draws become runs; a single draw keeps runOfDraw -1 and is drawn as given.
 */
#include "platform/triangle_runs.h"

#include <algorithm>

namespace {

bool IsTriangles(const GeometryDraw& d) {
  return d.format == VertexFormat::Textured &&
         (d.type == PrimitiveType::TriangleList || d.type == PrimitiveType::TriangleStrip);
}

// A strip from vertex 10 with 3 triangles gives 10,11,12 / 12,11,13 / 12,13,14: swapping the first
// two vertices of odd triangles keeps each facing as the strip draws it.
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

TriangleRuns MergeTriangleRuns(const std::vector<GeometryDraw>& draws, bool byTexture) {
  TriangleRuns result;
  result.runOfDraw.assign(draws.size(), -1);
  // The triangle draws between two draws of anything else, grouped by their
  // texture: each group in the order its texture first appears, its draws in
  // their order.
  struct Group {
    bool bound;  // false: before the first bind, the device's texture holds
    const Texture* texture;
    std::vector<int> members;
  };
  std::vector<Group> groups;
  auto close = [&] {
    for (const Group& g : groups) {
      if (g.members.size() < 2) continue;
      TriangleRun run;
      run.firstDraw = g.members.front();
      run.lastDraw = g.members.back();
      // firstIndex is where this group's indices begin in the shared list.
      run.firstIndex = result.indices.size();
      for (int i : g.members) {
        AppendIndices(draws[i], result.indices);
        result.runOfDraw[i] = static_cast<int>(result.runs.size());
      }
      run.indexCount = static_cast<int>(result.indices.size() - run.firstIndex);
      result.runs.push_back(run);
    }
    groups.clear();
  };
  // These track the texture the device holds after each draw. Before any draw that sets a texture,
  // bound is false, and draws group together under whatever texture was already there.
  bool bound = false;
  const Texture* texture = nullptr;
  for (size_t i = 0; i < draws.size(); ++i) {
    const GeometryDraw& d = draws[i];
    if (d.format != VertexFormat::Textured) {
      close();
      continue;
    }
    if (d.setsTexture) {
      // Without byTexture, binding a different texture, or the first bind, closes the groups, so
      // only neighbouring draws under one texture merge.
      if (!byTexture && !(bound && d.texture.get() == texture)) close();
      bound = true;
      texture = d.texture.get();
    }
    // An empty draw neither joins nor breaks a group, but a texture it binds still counts.
    if (d.primitiveCount <= 0) continue;
    if (!IsTriangles(d)) {
      close();
      continue;
    }
    auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
      return g.bound == bound && g.texture == texture;
    });
    // New groups are appended, so groups stay in the order their texture first appears.
    if (group == groups.end()) group = groups.insert(groups.end(), Group{bound, texture, {}});
    group->members.push_back(static_cast<int>(i));
  }
  close();
  return result;
}
