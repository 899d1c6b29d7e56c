// Reading a menu description file: header, rectangle, font and widget lines.
#include "menu/menu.h"

#include <cmath>
#include <exception>

#include "menu/fields.h"
#include "menu/menu_error.h"
#include "menu/menu_text.h"
#include "menu/text_file.h"
#include "menu/texture_cache.h"
#include "menu/widget_value.h"
#include "text/text.h"

namespace {

constexpr int kPictureSize = 128;

// Limits of one menu: its widgets, and the text of one label or button.
// The game's menus stay far below them; beyond them a menu would cost
// seconds a frame.
constexpr int kMostWidgets = 500;
constexpr std::size_t kMostCaption = 2000;

bool KnownKind(const std::string& kind) {
    return kind == "picture" || kind == "label" || kind == "button" || kind == "slider" ||
           kind == "check" || kind == "list";
}

// The next field as a number (0 when it holds none). No menu measure comes
// near a million; a number beyond it, or not-a-number, is an error of the line.
float NumberField(std::string& fields, const std::string& file, int line) {
    const std::string field = PopField(fields);
    const double value = zv::NumberAtStart(field);
    if (!(std::fabs(value) <= 1e6))
        throw MenuFileError(file, line, "the number \"" + zv::ShownText(zv::TrimText(field)) +
                                            "\" is out of range");
    return static_cast<float>(value);
}

}  // namespace

void Menu::LoadFromFile(const std::string& file) { LoadLines(file, ReadTextLines(file)); }

void Menu::LoadFromText(const std::string& file, const std::string& text) {
    LoadLines(file, TextLines(file, text));
}

void Menu::LoadLines(const std::string& file, const std::vector<std::string>& lines) {
    // Lines past the end of a short file read as empty.
    auto line = [&lines](std::size_t number) {
        return number <= lines.size() ? lines[number - 1] : std::string();
    };

    std::string header = line(1) + ",";
    caption_ = PopTextField(header);
    StandardOperation = PopTextField(header);
    CancelOperation = PopTextField(header);
    // Escape must lead somewhere: a menu it cannot leave would hold the
    // player until the window is closed.
    if (zv::TrimText(CancelOperation).empty())
        throw MenuFileError(file, 1,
                            "no way out: the third field (the command of Escape) is empty");

    std::string rectangle = line(2) + ",";
    Width = NumberField(rectangle, file, 2);
    Height = NumberField(rectangle, file, 2);
    if (zv::LowerText(zv::TrimText(rectangle)) == "c,") {
        SetToCenter();
    } else {
        LeftBorder = NumberField(rectangle, file, 2);
        Bottom = NumberField(rectangle, file, 2);
    }

    // Line 3 names a background picture; menus keep their own background.
    const std::string font = zv::TrimText(line(4));
    if (!font.empty()) {
        try {
            LoadLetterList(font);
        } catch (const std::exception& e) {
            throw MenuFileError(file, 4, std::string("cannot load font: ") + e.what());
        }
    }

    int known = 0;
    for (std::size_t number = 5; number <= lines.size(); ++number) {
        const std::string& text = lines[number - 1];
        if (zv::LowerText(zv::TrimText(text)) == "end") break;
        if (text.empty() || text[0] == '\'') continue;
        const std::size_t colon = text.find(':');
        if (colon == std::string::npos) continue;
        const std::string kind = zv::LowerText(zv::TrimText(text.substr(0, colon)));
        if (WidgetCount() == kMostWidgets)
            throw MenuFileError(file, static_cast<int>(number),
                                "more than " + std::to_string(kMostWidgets) + " widgets");
        LoadWidget(file, static_cast<int>(number), kind, text.substr(colon + 1) + ",");
        if (KnownKind(kind)) ++known;
    }
    // A screen of nothing but unknown kinds (or of no widget lines at all:
    // a file cut short, or not a menu file) would be an empty panel.
    if (known == 0)
        throw MenuFileError(file, 0,
                            "no widget line (picture, label, button, slider, check or list) "
                            "from line 5 on");
}

void Menu::LoadWidget(const std::string& file, int lineNumber, const std::string& kind,
                      std::string fields) {
    MenuWidget widget;
    widget.kind = kind;
    widget.x = NumberField(fields, file, lineNumber);
    widget.y = NumberField(fields, file, lineNumber);
    widget.w = NumberField(fields, file, lineNumber);
    widget.h = NumberField(fields, file, lineNumber);

    if (kind == "picture") {
        widget.texture = LoadPicture(file, lineNumber, PopField(fields));
    } else if (kind == "label") {
        widget.value = WidgetText(file, lineNumber, PopTextField(fields));
        widget.items.push_back(PopField(fields));
    } else if (kind == "button") {
        widget.texture = LoadPicture(file, lineNumber, PopField(fields));
        widget.value = WidgetText(file, lineNumber, PopTextField(fields));
        widget.target = PopTextField(fields);
    } else if (kind == "slider" || kind == "check" || kind == "list") {
        widget.texture = LoadPicture(file, lineNumber, PopField(fields));
        widget.target = PopField(fields);
        if (kind == "list") widget.items.push_back(PopField(fields));
        widget.value = WidgetValueText(host_.GetSetting(widget.target));
        if (kind == "list") {
            const std::string listFile = zv::TrimText(widget.items[0]);
            try {
                for (std::string& entry : ReadListEntries(listFile)) widget.items.push_back(std::move(entry));
            } catch (const std::exception& e) {
                throw MenuFileError(file, lineNumber,
                                    "cannot read list file \"" + zv::ShownText(listFile) + "\": " + e.what());
            }
        }
    }
    widgets_.push_back(std::move(widget));
}

std::string Menu::WidgetText(const std::string& file, int lineNumber, const std::string& text) {
    std::string caption = FillPlaceholders(text, host_);
    if (caption.size() > kMostCaption)
        throw MenuFileError(file, lineNumber,
                            "the text has " + std::to_string(caption.size()) + " characters, more than " +
                                std::to_string(kMostCaption));
    return caption;
}

TextureRef Menu::LoadPicture(const std::string& file, int lineNumber, const std::string& picture) {
    const std::string name = zv::TrimText(picture);
    try {
        return LoadMenuTexture(name, kPictureSize, kPictureSize);
    } catch (const std::exception& e) {
        throw MenuFileError(file, lineNumber,
                            "cannot load picture \"" + zv::ShownText(name) + "\": " + e.what());
    }
}
