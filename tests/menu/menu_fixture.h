#pragma once
// A small game folder for menu tests: the font, the click sound and a few
// pictures in a temporary folder that is the current folder while a test
// runs, and a host that records what the menu asks of the game.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "menu/menu.h"
#include "menu/menu_host.h"

class FakeHost : public MenuHost {
public:
    void ExecuteCommand(const std::string& line) override {
        commands.push_back(line);
        if (onCommand) onCommand(line);
    }
    double GetSetting(const std::string& key) override {
        auto it = settings.find(key);
        return it == settings.end() ? 0.0 : it->second;
    }
    void SetSetting(const std::string& key, float value) override {
        settings[key] = value;
        stored.emplace_back(key, value);
    }
    std::int32_t VolumeLong() override { return volume; }
    std::optional<std::string> GetText(const std::string& name) override {
        textsAsked.push_back(name);
        auto it = texts.find(name);
        if (it == texts.end()) return std::nullopt;
        return it->second;
    }

    std::vector<std::string> commands;
    std::map<std::string, double> settings;
    std::vector<std::pair<std::string, float>> stored;
    std::int32_t volume = -1500;
    std::map<std::string, std::string> texts;  // what "${name}" shows
    std::vector<std::string> textsAsked;
    std::function<void(const std::string&)> onCommand;
};

class MenuFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a text file into the folder.
    void WriteFile(const std::string& name, const std::string& text);
    // Writes a menu file and loads it into a new menu.
    std::unique_ptr<Menu> LoadMenu(const std::string& text);

    FakeHost host;

private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};
