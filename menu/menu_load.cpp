// Reading a menu description file: header, rectangle, font and widget lines.
#include "menu/menu.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "menu/fields.h"
#include "menu/menu_error.h"
#include "menu/menu_text.h"
#include "menu/number_field.h"
#include "menu/text_file.h"
#include "menu/texture_cache.h"
#include "text/text.h"

namespace {

constexpr int kPictureSize = 128;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Trimmed(const std::string& text) {
    std::size_t a = text.find_first_not_of(" \t");
    if (a == std::string::npos) return std::string();
    std::size_t b = text.find_last_not_of(" \t");
    return text.substr(a, b - a + 1);
}

float NumberField(std::string& fields) { return static_cast<float>(FieldNumber(PopField(fields))); }

}  // namespace

void Menu::LoadFromFile(const std::string& file) {
    const std::vector<std::string> lines = ReadTextLines(file);
    // Lines past the end of a short file read as empty.
    auto line = [&lines](std::size_t number) {
        return number <= lines.size() ? lines[number - 1] : std::string();
    };

    std::string header = line(1) + ",";
    caption_ = PopTextField(header);
    StandardOperation = PopTextField(header);
    CancelOperation = PopTextField(header);

    std::string rectangle = line(2) + ",";
    Width = NumberField(rectangle);
    Height = NumberField(rectangle);
    if (Lower(Trimmed(rectangle)) == "c,") {
        SetToCenter();
    } else {
        LeftBorder = NumberField(rectangle);
        Bottom = NumberField(rectangle);
    }

    // Line 3 names a background picture; menus keep their own background.
    const std::string font = Trimmed(line(4));
    if (!font.empty()) {
        try {
            LoadLetterList(font);
        } catch (const std::exception& e) {
            throw MenuFileError(file, 4, std::string("cannot load font: ") + e.what());
        }
    }

    for (std::size_t number = 5; number <= lines.size(); ++number) {
        const std::string& text = lines[number - 1];
        if (Lower(Trimmed(text)) == "end") break;
        if (text.empty() || text[0] == '\'') continue;
        const std::size_t colon = text.find(':');
        if (colon == std::string::npos) continue;
        LoadWidget(file, static_cast<int>(number), Lower(Trimmed(text.substr(0, colon))),
                   text.substr(colon + 1) + ",");
    }
}

void Menu::LoadWidget(const std::string& file, int lineNumber, const std::string& kind,
                      std::string fields) {
    MenuWidget widget;
    widget.kind = kind;
    widget.x = NumberField(fields);
    widget.y = NumberField(fields);
    widget.w = NumberField(fields);
    widget.h = NumberField(fields);

    if (kind == "picture") {
        widget.texture = LoadPicture(file, lineNumber, PopField(fields));
    } else if (kind == "label") {
        widget.value = FillPlaceholders(PopTextField(fields), host_);
        widget.items.push_back(PopField(fields));
    } else if (kind == "button") {
        widget.texture = LoadPicture(file, lineNumber, PopField(fields));
        widget.value = FillPlaceholders(PopTextField(fields), host_);
        widget.target = PopTextField(fields);
    } else if (kind == "slider" || kind == "check" || kind == "list") {
        widget.texture = LoadPicture(file, lineNumber, PopField(fields));
        widget.target = PopField(fields);
        if (kind == "list") widget.items.push_back(PopField(fields));
        widget.value = zv::NumText(host_.GetSetting(widget.target));
        if (kind == "list") {
            const std::string listFile = Trimmed(widget.items[0]);
            try {
                std::vector<std::string> entries = ReadTextLines(listFile);
                // Blank lines at the end of a list file are left over from
                // editing, not entries to choose.
                while (!entries.empty() && Trimmed(entries.back()).empty()) entries.pop_back();
                for (std::string& entry : entries) widget.items.push_back(std::move(entry));
            } catch (const std::exception& e) {
                throw MenuFileError(file, lineNumber,
                                    "cannot read list file \"" + listFile + "\": " + e.what());
            }
        }
    }
    widgets_.push_back(std::move(widget));
}

TextureRef Menu::LoadPicture(const std::string& file, int lineNumber, const std::string& picture) {
    const std::string name = Trimmed(picture);
    try {
        return LoadMenuTexture(name, kPictureSize, kPictureSize);
    } catch (const std::exception& e) {
        throw MenuFileError(file, lineNumber, "cannot load picture \"" + name + "\": " + e.what());
    }
}
