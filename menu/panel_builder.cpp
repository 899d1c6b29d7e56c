/*
 * Builds one float array for a whole panel. The array starts with two floats, the first of which
 * counts groups. Each group then adds a list vertex count, a strip vertex count and five floats
 * per vertex (x, y, z, tu, tv), and textures_ holds one texture per group in the same order.
 * AddQuad and AddFrame add four-vertex strip groups, BuildText adds one list group per non-empty
 * text, and Into hands copies of both arrays on.
 */
#include "menu/panel_builder.h"

#include "menu/text_layout.h"
#include "render/field_collection.h"

void PanelBuilder::PutVertex(MenuVector p, float tu, float tv) {
    values_.insert(values_.end(), {p.x, p.y, p.z, tu, tv});
}

void PanelBuilder::AddQuad(MenuVector p0, MenuVector i, MenuVector j, const TextureRef& texture,
                           float tu0, float tv0, float tu1, float tv1) {
    values_[0] += 1;
    values_.insert(values_.end(), {0.0f, 4.0f});  // no list, a strip of four
    // The strip p0, p0+j, p0+i, p0+i+j makes the triangles (p0, p0+j, p0+i) and (p0+j, p0+i,
    // p0+i+j), which together cover the quad.
    PutVertex(p0, tu0, tv0);
    PutVertex(p0 + j, tu1, tv0);
    PutVertex(p0 + i, tu0, tv1);
    PutVertex(p0 + i + j, tu1, tv1);
    textures_.push_back(texture);
}

void PanelBuilder::AddFrame(MenuVector p0, MenuVector i, MenuVector j, MenuVector barI,
                            MenuVector barJ, const TextureRef& texture) {
    // The top and bottom bars run the full width, the side bars between them.
    const MenuVector side = i - 2 * barI;
    // Example: with i ten units long and barI one, the top bar covers 0 to 1 and the bottom bar 9
    // to 10, both across the full width; the side bars span side = 8 units, from 1 to 9.
    AddQuad(p0, barI, j, texture, 0, 0, 1, 1);
    AddQuad(p0 + i - barI, barI, j, texture, 0, 0, 1, 1);
    AddQuad(p0 + barI, side, barJ, texture, 0, 0, 1, 1);
    AddQuad(p0 + barI + j - barJ, side, barJ, texture, 0, 0, 1, 1);
}

void PanelBuilder::BuildText(MenuVector corner, MenuVector heightEdge, MenuVector widthEdge,
                             const std::string& text, const TextureRef& font,
                             float heightThroughWidth, int format) {
    PutGlyphs(LayoutText(corner, heightEdge, widthEdge, text, heightThroughWidth, format), font);
}

void PanelBuilder::BuildText(MenuVector corner, MenuVector heightEdge, MenuVector widthEdge,
                             const std::string& text, const TextureRef& font,
                             float heightThroughWidth, int format, LaidOutText& laidOut) {
    const std::vector<GlyphQuad>& local =
        laidOut.Layout(text, Length(widthEdge), Length(heightEdge), heightThroughWidth, format);
    std::vector<GlyphQuad> glyphs;
    glyphs.reserve(local.size());
    for (const GlyphQuad& g : local) glyphs.push_back(Placed(g, corner, heightEdge, widthEdge));
    PutGlyphs(glyphs, font);
}

void PanelBuilder::PutGlyphs(const std::vector<GlyphQuad>& glyphs, const TextureRef& font) {
    // An empty text adds neither a group nor a texture, so the group count and textures_ stay in
    // step.
    if (glyphs.empty()) return;
    values_[0] += 1;
    values_.insert(values_.end(), {static_cast<float>(6 * glyphs.size()), 0.0f});
    for (const GlyphQuad& g : glyphs) {
        const MenuVector a = g.Corner, b = g.Corner + g.Right, c = g.Corner + g.Up,
                         d = g.Corner + g.Up + g.Right;
        PutVertex(a, g.U0, g.VBottom);
        PutVertex(b, g.U1, g.VBottom);
        PutVertex(c, g.U0, g.VTop);
        PutVertex(b, g.U1, g.VBottom);
        PutVertex(d, g.U1, g.VTop);
        PutVertex(c, g.U0, g.VTop);
    }
    textures_.push_back(font);
}

void PanelBuilder::Into(DrawFieldCollection& out) const {
    // The exchange format carries one spare element at the end of each array.
    std::vector<float> values = values_;
    values.push_back(0);
    std::vector<TextureRef> textures = textures_;
    textures.push_back(nullptr);
    out.GetVal(values, textures);
}
