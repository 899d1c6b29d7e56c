#pragma once
// Triangle runs: kept geometry drawn in as few calls as possible. Triangle
// lists and strips of textured vertices that follow each other under one
// texture become one list of vertex indices, in their order, so the one call
// draws the very same triangles (strips taken apart into their triangles,
// each with its vertices in the order the strip gives them). For a software renderer
// every call has a cost of its own, and a figure is made of many short
// strips under a few textures.

#include <cstdint>
#include <vector>

#include "platform/device.h"

struct TriangleRun {
  int firstDraw = 0;  // the run is drawn at its first draw; the others add nothing
  int lastDraw = 0;
  size_t firstIndex = 0;
  int indexCount = 0;
};

struct TriangleRuns {
  std::vector<uint32_t> indices;  // vertex numbers from the batch's first textured vertex
  std::vector<TriangleRun> runs;  // each of two or more triangle draws
  std::vector<int> runOfDraw;     // per draw: its run, or -1 when it is drawn alone
};

TriangleRuns MergeTriangleRuns(const std::vector<GeometryDraw>& draws);
