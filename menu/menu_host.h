#pragma once
// What a menu asks of the game around it. A menu runs command lines (its
// buttons, Enter and Escape), reads and stores settings by key (its sliders,
// check boxes and lists), takes the sound volume for its click sound and
// asks for the texts its labels and buttons name ("${result}"). The game
// shell implements this interface; tests use a fake that records calls.

#include <cstdint>
#include <optional>
#include <string>

class MenuHost {
public:
    virtual ~MenuHost() = default;

    // Runs a command line (one or more commands separated by blanks).
    virtual void ExecuteCommand(const std::string& line) = 0;

    // Current value of the setting named by `key`; 0 for an unknown key.
    virtual double GetSetting(const std::string& key) = 0;

    // Stores `value` in the setting named by `key`; an unknown key changes nothing.
    virtual void SetSetting(const std::string& key, float value) = 0;

    // Volume every sound receives, in hundredths of a decibel of attenuation
    // (0 full, -10000 silent).
    virtual std::int32_t VolumeLong() = 0;

    // The text a label or button shows for "${name}" (for example "result":
    // how the game ended); nothing for a name the game does not know.
    virtual std::optional<std::string> GetText(const std::string& name) {
        (void)name;
        return std::nullopt;
    }
};
