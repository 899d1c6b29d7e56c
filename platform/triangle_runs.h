#pragma once
// Triangle runs: kept geometry drawn in as few calls and texture changes as
// possible. The triangle lists and strips of textured vertices of a batch
// (up to a draw of anything else, such as lines) are grouped by texture:
// each texture's draws become one list of vertex indices, in their order, so
// one call draws the very same triangles (strips taken apart into their
// triangles, each with its vertices in the order the strip gives them). The
// group is drawn where its first draw stands, so triangles of different
// textures may be drawn in another order than given; with the depth test
// that changes nothing but which of two surfaces at exactly the same depth
// shows. For a software renderer every call and every change of texture has
// a cost of its own (each change is stored with the frame's triangles until
// they are drawn), and a figure is made of many short strips under a few
// textures that alternate.

#include <cstdint>
#include <vector>

#include "platform/device.h"

struct TriangleRun {
  int firstDraw = 0;  // the run is drawn at its first draw; the others add nothing
  int lastDraw = 0;   // its last draw (draws of other runs may lie between)
  size_t firstIndex = 0;
  int indexCount = 0;
};

struct TriangleRuns {
  std::vector<uint32_t> indices;  // vertex numbers from the batch's first textured vertex
  std::vector<TriangleRun> runs;  // each of two or more triangle draws
  std::vector<int> runOfDraw;     // per draw: its run, or -1 when it is drawn alone
};

// With `byTexture` false, only draws that follow each other under one
// texture are merged, all in their order (the plain way, for comparisons).
TriangleRuns MergeTriangleRuns(const std::vector<GeometryDraw>& draws, bool byTexture = true);
