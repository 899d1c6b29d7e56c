#pragma once
// Collects the quads of a menu panel (background, widget faces, text) into one
// field array and hands it to a DrawFieldCollection in a single step, so the
// panel can be rebuilt every frame without a collection per quad.

#include <string>
#include <vector>

#include "menu/menu_vector.h"
#include "platform/texture.h"

class DrawFieldCollection;
class LaidOutText;
struct GlyphQuad;

class PanelBuilder {
public:
    // A textured quad as one triangle strip: the corner p0, p0 + i, p0 + j,
    // p0 + i + j; tu runs from tu0 to tu1 along j, tv from tv0 to tv1 along i.
    void AddQuad(MenuVector p0, MenuVector i, MenuVector j, const TextureRef& texture,
                 float tu0, float tv0, float tu1, float tv1);

    // A frame of four bars along the inside of the box with corner `p0`,
    // height edge `i` and width edge `j`; `barI` and `barJ` are the bars'
    // thickness down and across. The whole picture on each bar.
    void AddFrame(MenuVector p0, MenuVector i, MenuVector j, MenuVector barI, MenuVector barJ,
                  const TextureRef& texture);

    // `text` laid out in the bitmap font (see LayoutText) in the box with top
    // left corner `corner`, height edge `heightEdge` (downwards) and width edge
    // `widthEdge`; all its characters form one triangle list with `font`.
    void BuildText(MenuVector corner, MenuVector heightEdge, MenuVector widthEdge,
                   const std::string& text, const TextureRef& font, float heightThroughWidth,
                   int format);

    // The same with the layout kept in `laidOut` from frame to frame.
    void BuildText(MenuVector corner, MenuVector heightEdge, MenuVector widthEdge,
                   const std::string& text, const TextureRef& font, float heightThroughWidth,
                   int format, LaidOutText& laidOut);

    // Makes `out` exactly the quads added so far.
    void Into(DrawFieldCollection& out) const;

private:
    void PutVertex(MenuVector p, float tu, float tv);
    void PutGlyphs(const std::vector<GlyphQuad>& glyphs, const TextureRef& font);

    std::vector<float> values_{0, 0};
    std::vector<TextureRef> textures_;
};
