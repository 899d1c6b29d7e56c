#pragma once
// A menu screen: the introduction, the main menu, the options, the engine
// options and every other screen around the board. A menu is loaded from a
// ".txw" description file, drawn as a flat textured panel just in front of the
// camera with text in its own bitmap font, and handles the pointer: buttons
// run command lines, sliders, check boxes and lists change the setting their
// key names. Enter and Escape run the menu's two command lines. The keyboard
// reaches every widget too: a focus moves among them, Left and Right change
// the focused slider or list and Enter presses the focused button or check
// box. The focused widget and a button under the pointer are drawn lit.
//
// Screen units: x to the right, y upwards, the visible screen spans -1..+1
// both ways; the pointer position and the menu rectangle use them. A menu is
// laid out for a 16:9 screen and keeps its proportions on any other (see
// menu_placement.h).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "menu/highlight_pictures.h"
#include "menu/menu_host.h"
#include "menu/menu_vector.h"
#include "menu/menu_widget.h"
#include "menu/text_layout.h"
#include "platform/sound.h"
#include "platform/texture.h"

class DrawFieldCollection;
class PanelBuilder;

class Menu {
public:
    // A menu with the creation defaults: no widgets, the brown background over
    // the whole screen, the font "letter.bmp", caption "menu", and "GameMode"
    // on Enter and Escape. Loads "click.wav" at the host's current volume.
    explicit Menu(MenuHost& host);
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    // Loads caption, commands, rectangle, font and widgets from a menu file
    // in the current folder (names match in any letter case). Throws
    // MenuFileError naming the file and line when the file, a list file it
    // names or a picture cannot be read, when Escape has no command, when
    // no widget line is of a kind the menu knows, or when the menu passes
    // its limits (500 widgets, texts of 2000 characters, lines and list
    // entries as text_file.h says); the widgets read before stay.
    void LoadFromFile(const std::string& file);
    // The same from the text of a menu file read already (limits as
    // text_file.h says); `file` only names it in errors. The files it names
    // (font, pictures, lists) are still read from the current folder.
    void LoadFromText(const std::string& file, const std::string& text);

    const std::string& Caption() const { return caption_; }

    // Puts the rectangle's centre at the screen's centre.
    void SetToCenter();

    // Index of the clickable widget (button, slider, check box, list) under
    // the point (x, y), the first in file order where several overlap, or -1.
    // RelX and RelY give the point within the widget tried last, 0..1 from
    // its left to its right and from its bottom to its top edge.
    int16_t MouseOverObject(float x, float y, float& RelX, float& RelY) const;
    int16_t MouseOverObject(float x, float y) const;

    // Handles the oldest waiting click of the mouse, if there is one.
    void DoClick();
    // Handles a click at (x, y): the click sound and the widget's action.
    // Nothing happens (and no sound plays) outside clickable widgets.
    void ClickAt(float x, float y);

    // Escape: the click sound, then the cancel command line.
    void Cancel();
    // The click sound, then the standard command line.
    void Standard();

    // The keyboard's focus: the index of the widget keys act on, or -1; a
    // new menu has none. MoveFocus steps it through the clickable widgets in
    // reading order (FocusOrder), +1 on and -1 back, wrapping round; from no
    // focus +1 takes the first and -1 the last.
    int Focus() const { return focus_; }
    void MoveFocus(int step);
    void ClearFocus() { focus_ = -1; }
    // Left (-1) or Right (+1) on the focused widget: a slider moves to the
    // next tenth that way, a list by one entry, wrapping round; the setting
    // changes as by a click. Other widgets ignore it.
    void StepFocused(int direction);
    // Enter: presses the focused button or toggles the focused check box;
    // without a focus, or on a slider or list, runs Standard.
    void Enter();

    // Where the pointer is: the clickable widget under it (or -1), which
    // the next Draw shows lit when it is a button.
    int16_t PointerAt(float x, float y);
    int Hovered() const { return hovered_; }

    // Places the panel in front of the eye (view direction and up given) and
    // draws it; with `rebuild` the geometry is made anew from the widgets.
    void Draw(MenuVector eye, MenuVector direction, MenuVector up, bool rebuild);

    // The font: the letter bitmap and a character's height through its width.
    void LoadLetterList(const std::string& Datei);
    void SetLetterList(TextureRef Textur, float HeightThroughWidth);
    float HeightThroughWidth() const { return height_through_width_; }
    const TextureRef& LetterTexture() const { return letter_texture_; }

    // The widgets in file order.
    const std::vector<MenuWidget>& Widgets() const { return widgets_; }
    // Adds a widget after the others (panels the game builds in code).
    void AddWidget(MenuWidget widget) { widgets_.push_back(std::move(widget)); }
    // Drops the buttons whose command line runs `command` (a choice the game
    // cannot offer now, such as continuing a game when there is none); the
    // buttons below them in their column move up into their places.
    void RemoveButtons(const std::string& command);
    int WidgetCount() const { return static_cast<int>(widgets_.size()); }

    // The click sound; empty when "click.wav" could not be loaded.
    const SoundRef& ClickSound() const { return click_; }

    // The panel's geometry as last built by Draw.
    const DrawFieldCollection& Geometry() const { return *geometry_; }

    std::string StandardOperation;
    std::string CancelOperation;
    float Width = 2, Height = 2;
    float LeftBorder = -1, Bottom = -1;
    TextureRef BGround;

private:
    void LoadLines(const std::string& file, const std::vector<std::string>& lines);
    void LoadWidget(const std::string& file, int lineNumber, const std::string& kind,
                    std::string fields);
    TextureRef LoadPicture(const std::string& file, int lineNumber, const std::string& picture);
    // A label's or button's text with the game's texts filled in, at most
    // so long.
    std::string WidgetText(const std::string& file, int lineNumber, const std::string& text);
    void ChangeValue(MenuWidget& widget, double value);
    // A button's command, a check box's toggle or a list moved by `step`
    // entries, with the click sound.
    void PressButton(const MenuWidget& widget);
    void StepList(MenuWidget& widget, int step);
    void ToggleCheck(MenuWidget& widget);
    // The picture widget `index` shows: a button under the pointer or with
    // the focus shows its lit picture.
    const TextureRef& FaceOf(std::size_t index);
    // The frame along the focused widget's box from `corner`; `across` and
    // `down` span the whole menu.
    void AddFocusFrame(PanelBuilder& panel, MenuVector corner, const MenuWidget& widget,
                       MenuVector across, MenuVector down);
    // A quad of the panel: its top left corner and its two edges.
    struct Quad {
        MenuVector corner, across, down;
    };
    void RebuildGeometry(const Quad& background, MenuVector corner, MenuVector across,
                         MenuVector down, MenuVector forward);
    // Per widget: a picture that is the frame of other widgets.
    const std::vector<bool>& Frames() const;
    void PlayClick();

    MenuHost& host_;
    std::string caption_ = "menu";
    std::vector<MenuWidget> widgets_;
    TextureRef letter_texture_;
    float height_through_width_ = 1;
    std::unique_ptr<DrawFieldCollection> geometry_;
    mutable std::vector<bool> frames_;
    // Each widget's text, laid out once and placed anew for every frame.
    std::vector<LaidOutText> texts_;
    SoundRef click_;  // empty when "click.wav" could not be loaded
    int focus_ = -1;
    int hovered_ = -1;
    HighlightPictures highlights_;
};
