#include "menu/menu.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <sstream>

#include "menu/menu_font.h"
#include "menu/texture_cache.h"
#include "platform/bmp_file.h"
#include "render/field_collection.h"
#include "render/texture_table.h"
#include "text/file_lookup.h"

namespace {

constexpr int16_t kBrown = 6;

// The click sound, shared by the menus that live at the same time. A button
// that opens the next screen releases its own menu while the click still
// plays; the next menu holding the same sound lets it play to its end.
SoundRef SharedClickSound() {
    static std::weak_ptr<Sound> shared;
    static const AudioDevice* owner = nullptr;
    if (SoundRef sound = shared.lock(); sound && owner == &TheAudio()) return sound;
    std::optional<std::string> wav = zv::FindFileIgnoringCase("click.wav");
    SoundRef sound = LoadSound(wav ? *wav : "click.wav");
    shared = sound;
    owner = &TheAudio();
    return sound;
}

}  // namespace

Menu::Menu(MenuHost& host) : host_(host), geometry_(std::make_unique<DrawFieldCollection>()) {
    BGround = TextureByColorIndex(kBrown);
    Width = 2;
    Height = 2;
    SetToCenter();
    LoadLetterList("letter.bmp");
    caption_ = "menu";
    StandardOperation = "GameMode";
    CancelOperation = "GameMode";
    // A menu without its click is still usable: the sound is left out quietly.
    try {
        click_ = SharedClickSound();
        click_->SetVolume(host_.VolumeLong());
    } catch (const std::exception&) {
        click_.reset();
    }
}

Menu::~Menu() = default;

void Menu::RemoveButtons(const std::string& command) {
    const auto runs = [&](const MenuWidget& w) {
        if (w.kind != "button") return false;
        std::istringstream words(w.target);
        for (std::string word; words >> word;)
            if (word == command) return true;
        return false;
    };
    // The buttons below a dropped one in its column move up into its place,
    // so the column keeps no gap.
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        if (!runs(widgets_[i])) continue;
        const MenuWidget gone = widgets_[i];
        float next = -1;
        for (const MenuWidget& w : widgets_)
            if (w.kind == "button" && w.x == gone.x && w.w == gone.w && w.y > gone.y && (next < 0 || w.y < next))
                next = w.y;
        if (next < 0) continue;
        for (MenuWidget& w : widgets_)
            if (w.kind == "button" && w.x == gone.x && w.w == gone.w && w.y > gone.y) w.y -= next - gone.y;
    }
    std::erase_if(widgets_, runs);
    frames_.clear();
    focus_ = -1;
    hovered_ = -1;
}

void Menu::SetToCenter() {
    Bottom = -Height / 2;
    LeftBorder = -Width / 2;
}

void Menu::LoadLetterList(const std::string& Datei) {
    MenuFont font = LoadMenuFont(Datei);
    SetLetterList(std::move(font.Texture), font.HeightThroughWidth);
}

void Menu::SetLetterList(TextureRef Textur, float HeightThroughWidth) {
    letter_texture_ = std::move(Textur);
    height_through_width_ = HeightThroughWidth;
}

void Menu::PlayClick() {
    if (click_) click_->Play();
}

void Menu::Cancel() {
    PlayClick();
    // The command may replace this menu: run it from a copy, and last.
    const std::string command = CancelOperation;
    host_.ExecuteCommand(command);
}

void Menu::Standard() {
    PlayClick();
    const std::string command = StandardOperation;
    host_.ExecuteCommand(command);
}
