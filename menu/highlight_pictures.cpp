/*
 * Finds the highlight pictures once and keeps them. LitButton takes a button picture's name, makes
 * its lit name, loads that file at the picture's own size and maps the original texture to the
 * result. FocusFrame loads "focus.bmp" once, or falls back to a colour texture. A missing or
 * unreadable file gives null instead of an exception.
 */
#include "menu/highlight_pictures.h"

#include <exception>

#include "menu/texture_cache.h"
#include "render/texture_table.h"
#include "text/file_lookup.h"

namespace {

constexpr int16_t kYellow = 14;

// A picture from the game folder, or nothing when it is missing or unreadable.
TextureRef PictureIfThere(const std::string& file, int width, int height) {
    const std::optional<std::string> found = zv::FindFileIgnoringCase(file);
    if (!found) return nullptr;
    try {
        return LoadMenuTexture(*found, width, height);
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

std::string LitPictureName(const std::string& file) {
    const std::size_t slash = file.find_last_of("/\\");
    const std::size_t dot = file.rfind('.');
    // "menu/ok.bmp" gives "menu/ok_lit.bmp"; in "dir.v2/ok" the dot lies before the slash, so the
    // result is "dir.v2/ok_lit".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return file + "_lit";
    return file.substr(0, dot) + "_lit" + file.substr(dot);
}

const TextureRef& HighlightPictures::LitButton(const TextureRef& picture) {
    // A null picture is returned as it is and is not put in the map.
    if (!picture) return picture;
    auto it = lit_.find(picture.get());
    if (it == lit_.end()) {
        TextureRef lit =
            PictureIfThere(LitPictureName(picture->Name()), picture->Width(), picture->Height());
        // Keeping the picture itself when there is no lit file means the search runs only once for
        // each picture.
        it = lit_.emplace(picture.get(), lit ? lit : picture).first;
    }
    return it->second;
}

const TextureRef& HighlightPictures::FocusFrame() {
    if (!frame_) {
        TextureRef frame = PictureIfThere("focus.bmp", 128, 128);
        // frame_ is set on either path, so the file is looked for only once.
        frame_ = frame ? frame : TextureByColorIndex(kYellow);
    }
    return *frame_;
}
